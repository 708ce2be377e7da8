// Every file the program writes, written so that a failure never destroys the previous one: the
// target is resolved and checked first (core/files/output_target.h), the bytes go to a temporary
// file in the target's folder, are flushed to the disk and, for a file the program reads, read
// back; only then does the temporary replace the target.
#pragma once

#include "core/files/file_status.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flowmar {

// Reads a complete written file back as its reader would: the bytes on the disk in, the reader's
// message out (empty when they read).
using ReadBack = std::function<std::string(std::span<const std::uint8_t> written)>;

struct OutputRule {
    std::vector<std::filesystem::path> inputs; // the files the same command reads
    ReadBack readBack;                         // none: the bytes are not read back
};

// One file being written in place of the target. On any failure (the target refused, the folder
// missing or not writable, the disk full, a file-size limit, the read-back refused, the process
// ending on a signal) the temporary is removed and the previous file is unchanged; the error reads
// "Cannot save "<file>": <fault>." with the name as given.
// A signal whose default action ends the process (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM,
// SIGUSR1, SIGUSR2, SIGPIPE) while a temporary exists removes it before the process ends (unless
// the process ignores or handles the signal); SIGXFSZ is ignored, so a file-size limit is a
// reported failure. A save first removes what a killed save of the same file left behind.
// Uses POSIX calls (open, fsync, rename): the standard library cannot flush a file to the disk.
class AtomicFile {
public:
    // Resolves and checks the target and creates the temporary; error() says why it could not.
    explicit AtomicFile(const std::filesystem::path& path, OutputRule rule = {});
    // Removes the temporary unless it replaced the target.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    // The fault alone ("the folder does not exist"), for a message of another verb.
    const std::string& fault() const { return m_fault; }

    // The temporary's name (existing, empty) for a writer that opens a file by name itself, such
    // as a printer writing a PDF; whatever it leaves there is what commit() checks and renames.
    const std::filesystem::path& temporary() const { return m_temporary; }
    // Appends bytes to the temporary; false once anything failed.
    bool write(std::span<const std::uint8_t> bytes);
    // Flushes the temporary to the disk, reads it back when the rule says so, checks the target
    // again and renames the temporary over it.
    FileStatus commit();

private:
    class Registration;
    void fail(std::string_view fault);

    std::string m_shownName;
    OutputRule m_rule;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    std::unique_ptr<Registration> m_registered;
    std::string m_error;
    std::string m_fault;
    bool m_committed = false;
};

// Writes `bytes` as the file at `path` through an AtomicFile (a symbolic link is followed, so the
// file it points to is replaced).
FileStatus writeFileAtomically(const std::filesystem::path& path,
                               std::span<const std::uint8_t> bytes, OutputRule rule = {});

} // namespace flowmar
