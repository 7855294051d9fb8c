/*
 * Moves documents between the open-document list and files. Opening reads a document, adds it as
 * the current entry and queues every plug-in group in it for update. Saving writes the current
 * document and records its path. Export hands the current document to the SVG writer.
 */
#include "host/application.h"
#include "host/document_file.h"
#include "host/svg_export.h"

#include <vector>

namespace host {

bool Application::openDocument(const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<Document> opened = host::openDocument(file, error);
    if (!opened) {
        return false;
    }
    OpenDocument entry;
    entry.document = std::move(opened);
    // The name is the file's stem: "/work/plan.v2.doc" gives "plan.v2".
    entry.name = file.stem().string();
    entry.file = file;
    entry.serial = nextSerial++;
    // The serial is copied before the entry is moved into the list.
    const std::uint32_t serial = entry.serial;
    documents.push_back(std::move(entry));
    currentIndex = documents.size() - 1;
    // A document read from a file has its plug-in groups brought up to date on the next turn.
    const Document& doc = *documents.back().document;
    // A depth-first walk with an explicit stack from each layer's group over all its descendants,
    // including those nested inside plug-in groups.
    std::vector<ArtHandle> pending;
    for (std::size_t i = 0; i < doc.layerCount(); ++i) {
        pending.push_back(doc.layer(i)->group);
    }
    while (!pending.empty()) {
        const ArtHandle art = pending.back();
        pending.pop_back();
        if (doc.kind(art) == ArtKind::PluginGroup) {
            markPluginGroupDirty(serial, art);
        }
        for (ArtHandle c = doc.firstChild(art); !c.isNull(); c = doc.nextSibling(c)) {
            pending.push_back(c);
        }
    }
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
    // The path and cleared modified flag are recorded only after the write succeeded; on failure
    // the entry keeps its old file.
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
