#pragma once

#include <QString>

namespace FileOps {

// Replaces target by a copy of source: copy to a temporary file in the target's folder,
// flush, then rename over the target. Refuses a source that is the target. Stale journal
// files of a database target are removed. Returns false on any failure, target unchanged.
bool ReplaceFile(const QString& source, const QString& target, QString* error = nullptr);

// The existing file in folder whose name equals name without regard to case; empty if none.
// An exact match wins.
QString FindNoCase(const QString& folder, const QString& name);

// Like FindNoCase, but gives folder/name when no such file exists (the name to create).
QString ResolveNoCase(const QString& folder, const QString& name);

} // namespace FileOps
