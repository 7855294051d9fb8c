#include "host/application.h"
#include "host/document_file.h"
#include "host/svg_export.h"

namespace host {

bool Application::openDocument(const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<Document> opened = host::openDocument(file, error);
    if (!opened) {
        return false;
    }
    OpenDocument entry;
    entry.document = std::move(opened);
    entry.name = file.stem().string();
    entry.file = file;
    entry.serial = nextSerial++;
    documents.push_back(std::move(entry));
    currentIndex = documents.size() - 1;
    documentBecameCurrent();
    return true;
}

bool Application::saveDocument(const std::filesystem::path& file, std::string& error) {
    OpenDocument* entry = currentEntry();
    if (!entry) {
        error = "no document is open";
        return false;
    }
    if (!host::saveDocument(*entry->document, file, error)) {
        return false;
    }
    entry->file = file;
    entry->document->setModified(false);
    return true;
}

bool Application::exportSvg(const std::filesystem::path& file, std::string& error) {
    const Document* doc = currentDocument();
    if (!doc) {
        error = "no document is open";
        return false;
    }
    return host::exportSvg(*doc, file, error);
}

} // namespace host
