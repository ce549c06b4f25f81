// SPDX-License-Identifier: MIT
// The one flag all editor windows of the process share.
#pragma once

namespace tallybird::mdlGlobal {

// The colour scheme windows paint: false light, true dark. Light when the program starts.
inline bool darkMode = false;

}  // namespace tallybird::mdlGlobal
