/*
 * Gives the record behind State() its storage, initialized before any code runs.
 */
#include "engine/engine_state.h"

namespace m_Tolvane {

constinit EngineState TheEngineState;

}  // namespace m_Tolvane
