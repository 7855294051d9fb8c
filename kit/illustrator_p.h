#pragma once

// Internals of the kit: only kit/ (and tests of it) include this header.

namespace host {
class Document;
} // namespace host

namespace hdi::core::internal {

/// Makes `document` the document the kit reports as open and current; null means that no
/// document is open. The caller keeps the document alive until it sets another one.
void setCurrentHostDocument(host::Document* document) noexcept;
/// The host document in front, or null.
[[nodiscard]] host::Document* currentHostDocument() noexcept;

} // namespace hdi::core::internal
