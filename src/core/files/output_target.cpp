#include "core/files/output_target.h"

#include "core/model/messages.h"
#include "core/model/output_texts.h"

#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace flowmar {

namespace {

namespace fs = std::filesystem;

// What stands at a name that is not a regular file; empty for a regular file.
std::string_view notAFile(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return messages::kFileIsFolder;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return output_texts::kIsADevice;
    }
    if (S_ISFIFO(mode)) {
        return output_texts::kIsAFifo;
    }
    if (S_ISSOCK(mode)) {
        return output_texts::kIsASocket;
    }
    return output_texts::kIsNotAFile;
}

// Whether the output reaches the input: the same file by device and inode when both exist (a
// hard link has a name of its own), else the same path once every link and ".." is resolved.
bool reachesInput(const fs::path& output, const struct stat* outputStat, const fs::path& input) {
    if (input == "-") {
        return false;
    }
    struct stat inputStat {};
    if (outputStat != nullptr && ::stat(input.c_str(), &inputStat) == 0) {
        return outputStat->st_dev == inputStat.st_dev && outputStat->st_ino == inputStat.st_ino;
    }
    std::error_code outputEc;
    std::error_code inputEc;
    const fs::path a = fs::weakly_canonical(output, outputEc);
    const fs::path b = fs::weakly_canonical(input, inputEc);
    return !outputEc && !inputEc && a == b;
}

} // namespace

OutputTarget resolveOutput(const fs::path& path, std::span<const fs::path> inputs) {
    OutputTarget target;
    const auto refuse = [&](std::string_view fault) {
        target.fault = fault;
        target.error = messages::cannotSaveFile(path.string(), fault);
        return target;
    };
    target.file = path;
    std::error_code ec;
    // A symbolic link is followed: the file it points to is replaced, the link stays.
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) {
            target.file = resolved;
        }
    }
    if (target.file.filename().empty()) {
        return refuse(messages::kFileIsFolder);
    }
    struct stat targetStat {};
    const bool exists = ::stat(target.file.c_str(), &targetStat) == 0;
    for (const fs::path& input : inputs) {
        if (reachesInput(target.file, exists ? &targetStat : nullptr, input)) {
            target.sameAsInput = true;
            return refuse(output_texts::sameFileAsInput(input.string()));
        }
    }
    if (exists) {
        if (const std::string_view fault = notAFile(targetStat.st_mode); !fault.empty()) {
            return refuse(fault);
        }
        if (::access(target.file.c_str(), W_OK) != 0) {
            return refuse(messages::kFileReadOnly);
        }
        target.exists = true;
        target.permissions = targetStat.st_mode & 07777;
    }
    if (target.file.parent_path().empty()) {
        target.file = fs::path(".") / target.file;
    }
    return target;
}

} // namespace flowmar
