/*
 * Holds the shared record as a function-local static, built on first use.
 */
#include "engine/engine_state.h"

namespace m_Tolvane {

EngineState& State() {
  static EngineState state;
  return state;
}

}  // namespace m_Tolvane
