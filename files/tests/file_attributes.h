// SPDX-License-Identifier: MIT
// What the save tests set and read on files besides their bytes: ACLs and extended attributes.
#pragma once

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <string>

namespace tallybird::testing {

struct FreeAcl {
  void operator()(void* acl) const { ::acl_free(acl); }
};

// Sets the ACL of `type` (access or default) of `path` from its short text form, such as
// "u::rw-,g::rw-,g:users:r--,m::rw-,o::---"; whether it was set.
inline bool setAcl(const QString& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
  const std::unique_ptr<void, FreeAcl> acl(::acl_from_text(text));
  return acl && ::acl_set_file(QFile::encodeName(path).constData(), type,
                               static_cast<acl_t>(acl.get())) == 0;
}

// The access ACL of `path` in its short text form, entries separated by commas.
inline std::string aclOf(const QString& path) {
  const std::unique_ptr<void, FreeAcl> acl(
      ::acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS));
  if (!acl) return "<none>";
  const std::unique_ptr<char, FreeAcl> text(::acl_to_any_text(
      static_cast<acl_t>(acl.get()), nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS));
  return text ? text.get() : "<none>";
}

// Sets the extended attribute `name` of `path`; whether it was set.
inline bool setAttribute(const QString& path, const char* name, const QByteArray& value) {
  return ::lsetxattr(QFile::encodeName(path).constData(), name, value.constData(),
                     static_cast<std::size_t>(value.size()), 0) == 0;
}

// The value of the extended attribute `name` of `path`; "<none>" when it has none.
inline QByteArray attributeOf(const QString& path, const char* name) {
  QByteArray value(256, '\0');
  const ssize_t size = ::lgetxattr(QFile::encodeName(path).constData(), name, value.data(),
                                   static_cast<std::size_t>(value.size()));
  return size < 0 ? QByteArray("<none>") : value.left(size);
}

}  // namespace tallybird::testing
