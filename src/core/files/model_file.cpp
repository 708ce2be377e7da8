/*
 * Reads and writes duct models and fan databases in their binary or JSON form, with fileKindOf
 * choosing the form from the extension. A read checks the extension before touching the disk, then
 * passes the bytes to readModelFrom or readFanDatabaseFrom. A write builds the bytes for the form
 * and hands them to writeFileAtomically together with that same reader, so the bytes are read back
 * as a load would read them.
 */
#include "core/files/model_file.h"

#include "core/fans/fan_database_doc.h"
#include "core/files/atomic_file.h"
#include "core/files/dct_file.h"
#include "core/files/fan_database_json.h"
#include "core/files/fdb_file.h"
#include "core/files/file_bytes.h"
#include "core/files/json_model.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace flowmar {

namespace {

constexpr std::string_view kUnknownExtension =
    "the extension is none of \".dct\", \".fdb\" or \".json\"";

std::string_view kindName(FileKind binaryForm) {
    return binaryForm == FileKind::FanDatabase ? messages::kFanDatabaseKind
                                               : messages::kDuctModelKind;
}

// Why a reader of `binaryForm` documents refuses a file of the form `form`: a model given for a
// fan database (or the reverse) is named as what it is.
std::string refusedForm(FileKind form, FileKind binaryForm) {
    // A ".dct" handed to the fan database reader, or an ".fdb" to the model reader, is named as
    // the other kind. Anything else, including a path with no extension, gets the extension
    // message.
    if (form == FileKind::DuctModel || form == FileKind::FanDatabase) {
        return messages::documentOfOtherKind(kindName(form), kindName(binaryForm));
    }
    return std::string(kUnknownExtension);
}

std::string displayName(const std::filesystem::path& path) {
    return path.string();
}

// Reads a JSON document with `read` from bytes into a newly constructed document.
template <typename Document, typename Read>
FileRead<Document> readJsonBytes(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                 Read read) {
    FileRead<Document> result;
    // The bytes are viewed as text without copying. On a fault the new document is dropped and
    // only the error is returned.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto document = std::make_unique<Document>();
    if (std::string fault = read(text, *document); !fault.empty()) {
        result.error = messages::cannotOpenFile(fileName, fault);
        return result;
    }
    result.document = std::move(document);
    return result;
}

// Reads the file at `path` with `from`, once its extension names a form `from` reads: its own
// binary form or JSON.
template <typename Document, typename From>
FileRead<Document> readFile(const std::filesystem::path& path, FileKind binaryForm, From from) {
    // The extension is checked before the file is read, so a wrong form costs no disk access. The
    // form found, not binaryForm, is passed on, so a ".json" path goes to the JSON reader.
    const FileKind form = fileKindOf(path);
    if (form != binaryForm && form != FileKind::Json) {
        return {nullptr,
                messages::cannotOpenFile(displayName(path), refusedForm(form, binaryForm))};
    }
    const FileBytes file = readFileBytes(path);
    if (!file.ok()) {
        return {nullptr, messages::cannotOpenFile(displayName(path), file.fault)};
    }
    return from(file.bytes, form, displayName(path));
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Writes the bytes of a document in `kind`, read back by `from` before they replace the file: a
// file its own reader refuses is a loss, not a save (what the readers of the two forms take
// differs wherever a check is missing from one of them).
template <typename From>
FileStatus writeReadable(const std::filesystem::path& path,
                         const std::optional<std::vector<std::uint8_t>>& bytes, FileKind kind,
                         std::span<const std::filesystem::path> inputs, From from) {
    // An empty optional means the document could not be encoded, and the message says the text is
    // too long to save.
    if (!bytes) {
        return {messages::cannotSaveFile(displayName(path), messages::kTextTooLongToSave)};
    }
    OutputRule rule{{inputs.begin(), inputs.end()}, {}};
    // The read-back decodes the written bytes with the same reader a load uses and returns that
    // reader's error. It captures path and from by reference, and both live until writeReadable
    // returns.
    rule.readBack = [&](std::span<const std::uint8_t> written) {
        return from(written, kind, displayName(path)).error;
    };
    return writeFileAtomically(path, *bytes, std::move(rule));
}

} // namespace

FileKind fileKindOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Lowercasing makes ".JSON" and ".Dct" match. extension() takes only the last suffix, so
    // "model.tar.json" is JSON and a name without a dot is Unknown.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".dct") {
        return FileKind::DuctModel;
    }
    if (extension == ".fdb") {
        return FileKind::FanDatabase;
    }
    if (extension == ".json") {
        return FileKind::Json;
    }
    return FileKind::Unknown;
}

FileRead<CFlowmarDoc> readModelFile(const std::filesystem::path& path) {
    return readFile<CFlowmarDoc>(path, FileKind::DuctModel, readModelFrom);
}

FileRead<CFlowmarDoc> readModelFrom(std::span<const std::uint8_t> bytes, FileKind kind,
                                    std::string_view fileName) {
    // A FanDatabase or Unknown kind is refused, with a fan database named as given in place of a
    // model.
    switch (kind) {
    case FileKind::DuctModel:
        return readDuctBytes(bytes, fileName);
    case FileKind::Json:
        return readJsonBytes<CFlowmarDoc>(bytes, fileName, readJsonModel);
    default:
        return {nullptr,
                messages::cannotOpenFile(fileName, refusedForm(kind, FileKind::DuctModel))};
    }
}

FileStatus writeModelFile(const CFlowmarDoc& doc, const std::filesystem::path& path,
                          std::span<const std::filesystem::path> inputs) {
    // The form written follows the extension, and the read-back uses the same kind, so a ".json"
    // path is read back as JSON.
    switch (const FileKind kind = fileKindOf(path)) {
    case FileKind::DuctModel:
        return writeReadable(path, ductFileBytes(doc), kind, inputs, readModelFrom);
    case FileKind::Json:
        return writeReadable(path, bytesOf(writeJsonModel(doc)), kind, inputs, readModelFrom);
    default:
        return {messages::cannotSaveFile(displayName(path), kUnknownExtension)};
    }
}

FileRead<CFanDatabaseDoc> readFanDatabase(const std::filesystem::path& path) {
    return readFile<CFanDatabaseDoc>(path, FileKind::FanDatabase, readFanDatabaseFrom);
}

FileRead<CFanDatabaseDoc> readFanDatabaseFrom(std::span<const std::uint8_t> bytes, FileKind kind,
                                              std::string_view fileName) {
    switch (kind) {
    case FileKind::FanDatabase:
        return readFanDatabaseBytes(bytes, fileName);
    case FileKind::Json:
        return readJsonBytes<CFanDatabaseDoc>(bytes, fileName, readJsonFanDatabase);
    default:
        return {nullptr,
                messages::cannotOpenFile(fileName, refusedForm(kind, FileKind::FanDatabase))};
    }
}

FileStatus writeFanDatabase(const CFanDatabaseDoc& db, const std::filesystem::path& path,
                            std::span<const std::filesystem::path> inputs) {
    // Works as writeModelFile does, with the fan database encoder and reader; bytesOf copies the
    // JSON text into bytes.
    switch (const FileKind kind = fileKindOf(path)) {
    case FileKind::FanDatabase:
        return writeReadable(path, fanDatabaseFileBytes(db), kind, inputs, readFanDatabaseFrom);
    case FileKind::Json:
        return writeReadable(path, bytesOf(writeJsonFanDatabase(db)), kind, inputs,
                             readFanDatabaseFrom);
    default:
        return {messages::cannotSaveFile(displayName(path), kUnknownExtension)};
    }
}

} // namespace flowmar
