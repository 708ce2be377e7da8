/*
 * Owns each open document as an OpenDocument holding either a model or a fan database. Opening,
 * restoring and making a new document all go through adopt, which sets the title and appends the
 * document to the list. Open, restore and newDuctModelFrom then go through opened, which hands the
 * document to the caller's callback and runs Execute on a model. findFile compares resolved paths,
 * so one file is not read twice. save writes by kind, records the file in RecentFiles and tells
 * that list's changed callback. Counters number the untitled documents, and restore raises them
 * past a restored untitled title.
 */
#include "core/commands/open_documents.h"

#include "core/commands/document_commands.h"
#include "core/commands/fan_database_commands.h"
#include "core/commands/recorded_commands.h"
#include "core/files/model_file.h"
#include "core/files/recovery_store.h"
#include "core/model/document_templates.h"
#include "core/model/messages.h"
#include "core/ui_port.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace flowmar {

namespace {

// Two names of one file compare equal once links and "." or ".." are resolved.
std::filesystem::path comparable(const std::filesystem::path& path) {
    std::error_code error;
    // Resolves links and "." or ".." as far as the path exists. If resolving fails, the plain
    // absolute path is used instead.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error) : resolved;
}

std::string fileTitle(const std::filesystem::path& path) {
    // Only the file name: "/a/b/model.dct" gives "model.dct".
    return path.filename().string();
}

const DocumentTemplate& templateOf(const OpenDocument& document) {
    // A model maps to the Summary of Input template; any other document maps to the fan database
    // template.
    return *findTemplate(document.model ? templates::kSummaryOfInput : templates::kFanDatabase);
}

} // namespace

void RecentFiles::setFiles(const std::vector<std::string>& files) {
    m_files.clear();
    for (const std::string& file : files) {
        // Counts only the entries kept; empty entries and repeats are skipped first. Example: "a",
        // "", "a", "b" gives "a", "b".
        if (static_cast<int>(m_files.size()) == kMaxRecentFiles) {
            break;
        }
        if (!file.empty() && std::find(m_files.begin(), m_files.end(), file) == m_files.end()) {
            m_files.push_back(file);
        }
    }
}

void RecentFiles::add(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Made absolute and lexically normalised, so two spellings of one file give one entry. If
    // absolute fails, the given path is normalised instead.
    const std::string file = (error ? path : absolute).lexically_normal().string();
    // Any earlier copy is removed first, so adding a listed file moves it to the front; the list
    // is then cut back to the limit.
    std::erase(m_files, file);
    m_files.insert(m_files.begin(), file);
    if (static_cast<int>(m_files.size()) > kMaxRecentFiles) {
        m_files.resize(kMaxRecentFiles);
    }
    if (changed) {
        changed(m_files);
    }
}

void RecentFiles::remove(const std::string& file) {
    // changed is told only when something was actually removed, and only when it is set.
    if (std::erase(m_files, file) != 0 && changed) {
        changed(m_files);
    }
}

namespace {

// The last `parts` parts of a path ("b/model.dct" for parts 2 of "/a/b/model.dct"), or the whole
// path when it has no more.
std::string lastParts(const std::filesystem::path& path, std::size_t parts) {
    std::vector<std::filesystem::path> names;
    for (const std::filesystem::path& part : path) {
        // The root is skipped, so "/a/b/model.dct" yields "a", "b", "model.dct".
        if (!part.empty() && part != path.root_path()) {
            names.push_back(part);
        }
    }
    // Asking for more parts than exist returns the whole path; shownNames relies on this to stop
    // its loop.
    if (parts > names.size()) {
        return path.string();
    }
    std::filesystem::path shown;
    for (std::size_t i = names.size() - parts; i < names.size(); ++i) {
        shown /= names[i];
    }
    return shown.string();
}

// The document a reader read, or nothing and the reader's message in `error`.
std::unique_ptr<OpenDocument> documentOf(FileRead<CFanDatabaseDoc> read, std::string& error) {
    // error is always taken from the reader, even when a document was read.
    error = std::move(read.error);
    if (!read.document) {
        return nullptr;
    }
    auto document = std::make_unique<OpenDocument>();
    document->database = std::move(read.document);
    return document;
}

std::unique_ptr<OpenDocument> documentOf(FileRead<CFlowmarDoc> read, std::string& error) {
    error = std::move(read.error);
    if (!read.document) {
        return nullptr;
    }
    auto document = std::make_unique<OpenDocument>();
    document->model = std::move(read.document);
    return document;
}

// The document a file holds, read as a fan database or as a duct model; nothing, and the reader's
// message in `error`, when it cannot be read.
std::unique_ptr<OpenDocument> readDocument(const std::filesystem::path& path, bool fanDatabase,
                                           std::string& error) {
    // The fanDatabase flag alone picks the reader; the caller decides it from Accept and the
    // extension.
    return fanDatabase ? documentOf(readFanDatabase(path), error)
                       : documentOf(readModelFile(path), error);
}

// The document a recovery copy holds, read as the note's kind in the form its name says; never
// through a link, never from a pipe or a device.
std::unique_ptr<OpenDocument> readRecoveryCopy(const RecoveryCopy& copy, std::string& error) {
    const std::string shown = copy.copy.string();
    const FileBytes file = RecoveryStore::readCopy(copy);
    if (!file.ok()) {
        // A readable copy reports the read fault; otherwise it reports the fault recorded on the
        // copy.
        error = messages::cannotOpenFile(shown, copy.readable() ? file.fault : copy.fault);
        return nullptr;
    }
    // The file form comes from the copy's file name, while the document kind comes from the copy's
    // note.
    const FileKind form = fileKindOf(copy.copy);
    return copy.kind == RecoveryKind::FanDatabase
               ? documentOf(readFanDatabaseFrom(file.bytes, form, shown), error)
               : documentOf(readModelFrom(file.bytes, form, shown), error);
}

} // namespace

std::vector<std::string> RecentFiles::shownNames() const {
    std::vector<std::string> shown;
    for (const std::string& file : m_files) {
        // Add folders until no other entry ends in the same parts.
        std::string name;
        // Grows the number of parts until no other entry ends in the same name. Example:
        // "/x/site-a/model.dct" and "/y/site-b/model.dct" both give "model.dct" with one part, but
        // differ with two. The loop ends at the latest when name equals the whole path.
        for (std::size_t parts = 1;; ++parts) {
            name = lastParts(file, parts);
            const bool alike = std::any_of(m_files.begin(), m_files.end(), [&](const auto& other) {
                return other != file && lastParts(other, parts) == name;
            });
            if (!alike || name == file) {
                break;
            }
        }
        shown.push_back(name);
    }
    return shown;
}

std::string OpenDocument::plainTitle() const {
    return state().plainTitle();
}

// The vector holds unique_ptrs, so the returned reference stays valid when the vector grows, until
// close erases the document.
OpenDocument& OpenDocuments::adopt(std::unique_ptr<OpenDocument> document, std::string title) {
    document->state().setTitle(std::move(title));
    return *m_documents.emplace_back(std::move(document));
}

OpenDocuments::Opened OpenDocuments::open(const std::filesystem::path& path,
                                          const std::function<void(OpenDocument&)>& adopted,
                                          Accept accept) {
    // A file that is already open is returned with wasOpen true. It is not read again, not
    // executed and not added to recent files.
    if (OpenDocument* open = findFile(path)) {
        return {open, true, {}};
    }
    std::string error;
    // The file is read as a fan database only when any document is accepted and its extension says
    // fan database; every other file goes to the model reader.
    std::unique_ptr<OpenDocument> document = readDocument(
        path, accept == Accept::AnyDocument && fileKindOf(path) == FileKind::FanDatabase, error);
    if (!document) {
        // Nothing is adopted, and the default Opened carries a null document.
        m_port.showMessage(error, MessageIcon::Warning);
        return {};
    }
    document->path = path;
    // Read before Execute: a sheet that Execute opens on a refused input changes the model.
    if (m_tracksEdits) {
        document->fileInput = documentInput(*document);
    }
    // Recent files gain the path only after a successful read.
    OpenDocument& added = adopt(std::move(document), fileTitle(path));
    m_recentFiles.add(path);
    return opened(added, adopted);
}

OpenDocuments::Opened OpenDocuments::opened(OpenDocument& added,
                                            const std::function<void(OpenDocument&)>& adopted) {
    if (adopted) {
        adopted(added);
    }
    Opened result{&added, false, {}};
    if (added.model) {
        // Execute runs only for a model; a fan database returns an empty execution.
        result.execution = executeAsCommand(added, m_port);
    }
    return result;
}

OpenDocuments::Opened OpenDocuments::restore(const RecoveryCopy& copy,
                                             const std::function<void(OpenDocument&)>& adopted) {
    // The document is named after its original file when the copy had one; otherwise it keeps the
    // copy's title.
    const std::string name = copy.originalFile.empty()
                                 ? copy.title
                                 : fileTitle(std::filesystem::path(copy.originalFile));
    std::string error;
    std::unique_ptr<OpenDocument> document = readRecoveryCopy(copy, error);
    if (!document) {
        m_port.showMessage(messages::cannotRestoreCopy(name, error, copy.copy.string()),
                           MessageIcon::Warning);
        return {};
    }
    document->path = copy.originalFile;
    if (copy.originalFile.empty()) {
        // "DuctData3" restored: the next new model is "DuctData4", never a second "DuctData3".
        int& untitled = document->model ? m_untitledModels : m_untitledDatabases;
        // find_last_not_of + 1 marks where the trailing digits start. Example: in "DuctData3", the
        // last non-digit is at 7, so the digits start at 8 and read "3".
        const std::size_t digits = name.find_last_not_of("0123456789") + 1;
        // Fewer than 6 digits keeps stoi inside int range. A name without trailing digits leaves
        // the counter alone.
        if (digits < name.size() && name.size() - digits < 6) {
            const int number = std::stoi(name.substr(digits));
            // Only a name that is exactly the untitled title for its number raises the counter,
            // and max keeps the counter from going down.
            if (untitledDocumentTitle(templateOf(*document), number) == name) {
                untitled = std::max(untitled, number);
            }
        }
    }
    // No file holds it (fileInput stays empty): the save question must come when it closes.
    OpenDocument& added = adopt(std::move(document), name);
    // Marked modified so that closing asks whether to save, since no file holds this content.
    added.state().setModifiedFlag();
    return opened(added, adopted);
}

OpenDocument& OpenDocuments::newDuctModel() {
    auto document = std::make_unique<OpenDocument>();
    document->model = std::make_unique<CFlowmarDoc>();
    initialiseNewDocument(*document->model, m_port);
    // The counter is incremented before use, so the first new model is numbered 1.
    std::string title = untitledDocumentTitle(templateOf(*document), ++m_untitledModels);
    OpenDocument& added = adopt(std::move(document), std::move(title));
    markModifiedByInput(added); // no file holds it yet
    return added;
}

OpenDocuments::Opened
OpenDocuments::newDuctModelFrom(const CFlowmarDoc& model,
                                const std::function<void(OpenDocument&)>& adopted) {
    auto document = std::make_unique<OpenDocument>();
    document->model = std::make_unique<CFlowmarDoc>(model);
    // The flag copied from the source model is cleared; markModifiedByInput then sets the mark for
    // the new document.
    document->model->setModifiedFlag(false);
    std::string title = untitledDocumentTitle(templateOf(*document), ++m_untitledModels);
    OpenDocument& added = adopt(std::move(document), std::move(title));
    markModifiedByInput(added); // no file holds it yet
    return opened(added, adopted);
}

OpenDocument& OpenDocuments::newFanDatabase() {
    auto document = std::make_unique<OpenDocument>();
    document->database = std::make_unique<CFanDatabaseDoc>();
    initialiseNewDatabase(*document->database, m_port);
    std::string title = untitledDocumentTitle(templateOf(*document), ++m_untitledDatabases);
    OpenDocument& added = adopt(std::move(document), std::move(title));
    markModifiedByInput(added);
    return added;
}

// Matched by the address of the document's state, so only the same open document matches.
OpenDocument* OpenDocuments::find(const DocumentState* document) const {
    for (const auto& open : m_documents) {
        if (&open->state() == document) {
            return open.get();
        }
    }
    return nullptr;
}

OpenDocument* OpenDocuments::findFile(const std::filesystem::path& path) const {
    const std::filesystem::path wanted = comparable(path);
    for (const auto& open : m_documents) {
        // Documents without a file are skipped, so an untitled document never matches a path.
        if (!open->path.empty() && comparable(open->path) == wanted) {
            return open.get();
        }
    }
    return nullptr;
}

bool OpenDocuments::maybeSave(OpenDocument& document, DocumentQuestions& questions) {
    if (!document.state().isModified()) {
        return true;
    }
    switch (questions.askSaveChanges(document.plainTitle())) {
    case SaveAnswer::Save:
        return save(document, questions);
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        // Cancel falls through to false, so the document stays open.
        break;
    }
    return false;
}

bool OpenDocuments::save(OpenDocument& document, DocumentQuestions& questions) {
    std::filesystem::path path = document.path;
    if (path.empty()) {
        const DocumentTemplate& kind = templateOf(document);
        const std::string_view extension =
            templateField(kind.templateString, TemplateField::Extension);
        // A document saved before is titled by its file, extension and all.
        std::string suggested = document.plainTitle();
        // An untitled name such as "DuctData1" has no known kind, so the template's extension is
        // added; "model.dct" is kept as it is.
        if (fileKindOf(suggested) == FileKind::Unknown) {
            suggested += std::string(extension);
        }
        const std::optional<std::filesystem::path> chosen = questions.chooseSavePath(
            suggested, templateField(kind.templateString, TemplateField::Filter));
        // An empty chosen path is treated like Cancel.
        if (!chosen || chosen->empty()) {
            return false;
        }
        path = *chosen;
        if (fileKindOf(path) == FileKind::Unknown) {
            path += std::string(extension);
        }
    }
    // Written by the document's kind; the document is not changed when the write fails.
    const FileStatus written = document.model ? writeModelFile(*document.model, path)
                                              : writeFanDatabase(*document.database, path);
    if (!written.ok()) {
        m_port.showMessage(written.error, MessageIcon::Warning);
        return false;
    }
    document.path = path;
    // fileInput is refreshed so that it matches what the file now holds.
    document.fileInput = documentInput(document);
    document.state().setModifiedFlag(false);
    document.state().setTitle(fileTitle(path));
    m_recentFiles.add(path);
    // The warning comes only after a successful save, and only for a ".dct" model that has
    // criteria or an air requirement set.
    if (document.model && fileKindOf(path) == FileKind::DuctModel &&
        (document.model->designCriteria.anySet() || document.model->airRequirement.anySet())) {
        m_port.showMessage(messages::criteriaNotKeptIn(fileTitle(path)), MessageIcon::Warning);
    }
    return true;
}

bool OpenDocuments::saveAs(OpenDocument& document, DocumentQuestions& questions) {
    const std::filesystem::path kept = document.path;
    // With the path cleared, save must ask for a file; the old path is put back if it fails.
    document.path.clear();
    if (save(document, questions)) {
        return true;
    }
    document.path = kept;
    return false;
}

void OpenDocuments::close(const DocumentState* document) {
    // Destroys the document, so any pointer from find or findFile to it is no longer valid.
    std::erase_if(m_documents, [document](const auto& open) { return &open->state() == document; });
}

} // namespace flowmar
