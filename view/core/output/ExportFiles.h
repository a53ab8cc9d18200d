#pragma once

#include <QString>

#include <functional>

class IPrompts;

// File names and writing of the exports.
namespace ExportFiles {

// A file name from a member's or timetable's title: "/", "\", control characters and the
// characters Windows refuses become "_", trailing blanks and dots go; an empty result becomes the
// ordinal.
QString SafeFileName(const QString& title, int ordinal);
// The default path of a single export: program folder + "/txt/" + the cleaned title + suffix.
QString DefaultExportPath(const QString& programFolder, const QString& title, const QString& suffix);
// Writes text (lines ending "\n") as UTF-8 with CR LF line ends, replacing the file safely; false
// when the file could not be written, with the file as it was and *error saying what failed.
bool WriteWithCrLf(const QString& path, const QString& text, QString* error = nullptr);
// The message after a failed write at path: for one of the program's protected files the
// refusal alone, for a page that was not painted (OutputTexts::PdfNotPainted) that alone, else
// OutputTexts::WriteFailed with what failed.
QString WriteFailureText(const QString& path, const QString& why);
// Opens a written file (or the folder of a batch) with open; when nothing could open it, says
// where it is, so that a written export never stays unseen. Without open, nothing is opened.
void OpenOrSay(const std::function<bool(const QString&)>& open, const QString& path, bool folder, IPrompts& prompts);

} // namespace ExportFiles
