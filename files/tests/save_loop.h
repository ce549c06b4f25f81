// SPDX-License-Identifier: MIT
// The pages the save loop program writes, for the test that kills it.
#pragma once

#include <string>
#include <string_view>

constexpr int kSaveLoopBytes = 200000;  // bytes of a page, about; its length varies

// The bytes of version `version` of the page `name`, as a save writes them: the name, the
// version and a run of one letter, then CR LF. Letter and length change from one version to
// the next, so that a page cut short or mixed from two versions shows.
inline std::string saveLoopPage(std::string_view name, long version) {
  std::string page = std::string(name) + " " + std::to_string(version) + " ";
  page.append(kSaveLoopBytes + version % 7 * 100, static_cast<char>('a' + version % 26));
  return page + "\r\n";
}
