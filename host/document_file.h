#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace host {

class Document;

/// The document file's format name and version, written at the top of every file. Files of
/// every earlier version open too.
inline constexpr const char* kDocumentFormat = "kynetra document";
inline constexpr int kDocumentFormatVersion = 3;
/// Files nested deeper than this (arrays and objects) are refused on open and never written;
/// the document model walks its trees recursively.
inline constexpr int kMaxDocumentNesting = 512;

/// Saves the document as compact JSON (no blanks, members at their defaults left out): the
/// same document always gives the same bytes. The file is written aside and renamed into
/// place. False with a message naming the file (and the place, for a value JSON cannot hold)
/// when it cannot be saved; an existing file is then untouched.
bool saveDocument(const Document& doc, const std::filesystem::path& path, std::string& error);

/// Opens a document saved by saveDocument, now or by an earlier version. A malformed,
/// truncated or wrong-typed file gives null and a message "<file>: <place>: expected <what>,
/// got <what>" (a JSON syntax error names its byte offset). Art gets new UIDs and gradients
/// new ids, in file order.
std::unique_ptr<Document> openDocument(const std::filesystem::path& path, std::string& error);

} // namespace host
