// While the history holds entries, the destruction of any window of the
// thread (not only of those the engine subclassed) makes it forget that
// window and everything below it, before a new window can get its handle.
#pragma once

namespace m_Tolvane {

// A thread CBT hook, set while on and removed when off.
void WatchDestruction(bool on);

}  // namespace m_Tolvane
