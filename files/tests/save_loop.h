// SPDX-License-Identifier: MIT
// What the save loop program writes, for the test that kills it.
#pragma once

constexpr int kSaveLoopBytes = 200000;  // bytes of each page before its CR LF
