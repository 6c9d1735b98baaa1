/*
 * Switches the reuse of property reads on or off.
 */
#include "engine/engine.h"
#include "engine/properties.h"

namespace m_Tolvane {

void SetPropertyReadReuse(BOOL flag) { reuse_property_reads = flag != FALSE; }

}  // namespace m_Tolvane
