// Every output of the command line under the one rule for files the program writes, run as a
// person runs it (the program itself, in a process of its own, so that its standard output and
// its file-size limit are real): an output that reaches an input, or that is not a regular file,
// is refused; a write that is cut fails; and in every case what stood there before is untouched.
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "core/files/dct_file.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/model/output_texts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace flowmar::cli {
namespace {

namespace fs = std::filesystem;
using flowmar::testing::TempFolder;

const fs::path kExamples = FLOWMAR_EXAMPLES;

struct Ran {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string err;
};

// Runs flowmar-cli with args, its standard output going to stdoutFile. With a fileSizeLimit (in
// bytes) SIGXFSZ keeps its default action, which ends the process, so only the program's own
// handling of the limit lets it report the fault.
Ran runProgram(const std::vector<std::string>& args, const char* stdoutFile,
               rlim_t fileSizeLimit = 0) {
    int errPipe[2];
    if (::pipe(errPipe) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(stdoutFile, O_WRONLY);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(errPipe[0]);
        if (fileSizeLimit > 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(FLOWMAR_CLI)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(FLOWMAR_CLI, argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    Ran ran;
    char block[4096];
    for (ssize_t n; (n = ::read(errPipe[0], block, sizeof block)) != 0;) {
        if (n > 0) {
            ran.err.append(block, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(errPipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ran;
}

std::string readText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What stands at a name, to compare before and after: its kind, a link's target, and a regular
// file's bytes (also through a link).
std::string whatStandsAt(const fs::path& path) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    std::string what = std::to_string(static_cast<int>(type));
    if (type == fs::file_type::symlink) {
        what += " -> " + fs::read_symlink(path, ec).string();
    }
    if (fs::is_regular_file(path, ec)) {
        what += ": " + readText(path);
    }
    return what;
}

bool holdsATemporary(const TempFolder& folder) {
    return std::ranges::any_of(folder.names(), [](const std::string& name) {
        return name.find(".saving-") != std::string::npos;
    });
}

// Each command's output files; "MODEL" and "OUT" stand for the model read and the output named.
struct OutputCall {
    const char* what;
    std::vector<std::string> call;
    const char* extension; // of the output's name
};

const std::vector<OutputCall> kOutputCalls{
    {"run's segment table", {"run", "--csv", "OUT", "MODEL"}, ".csv"},
    {"study's table",
     {"study", "--vary", "ductLength=100:1000:10", "--csv", "OUT", "MODEL"},
     ".csv"},
    {"study's chart",
     {"study", "--vary", "ductLength=100:1000:10", "--svg", "OUT", "MODEL"},
     ".svg"},
    {"graph's picture", {"graph", "MODEL", "-o", "OUT"}, ".svg"},
    {"a fan curve's picture", {"graph", "--fan-curve", "1", "MODEL", "-o", "OUT"}, ".svg"},
    {"convert's model", {"convert", "MODEL", "OUT"}, ".json"},
};

enum class Target { ModelItself, SymbolicLink, HardLink, Device, Fifo, Folder, FileSizeLimit };

struct TargetCase {
    const char* why;
    Target target;
    std::string words; // what the message says
    friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.why; }
};

class OutputTarget : public ::testing::TestWithParam<TargetCase> {
protected:
    // Puts the target in place in folder and gives its name; empty when the system refuses.
    static fs::path placeTarget(Target target, const fs::path& model, const fs::path& out) {
        switch (target) {
        case Target::ModelItself:
            return model;
        case Target::SymbolicLink:
            fs::create_symlink(model, out);
            return out;
        case Target::HardLink:
            fs::create_hard_link(model, out);
            return out;
        case Target::Device:
            // The same device as /dev/null, but in the test's own folder.
            return ::mknod(out.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? out : fs::path();
        case Target::Fifo:
            return ::mkfifo(out.c_str(), 0666) == 0 ? out : fs::path();
        case Target::Folder:
            fs::create_directory(out);
            std::ofstream(out / "inside") << "kept";
            return out;
        case Target::FileSizeLimit:
            std::ofstream(out) << "the previous output";
            return out;
        }
        return {};
    }
};

TEST_P(OutputTarget, IsRefusedOrFailsWithWhatStoodThereKept) {
    const TargetCase& c = GetParam();
    for (const OutputCall& output : kOutputCalls) {
        TempFolder folder;
        const fs::path model = folder / "m.dct";
        fs::copy_file(kExamples / "forcing-one-fan.dct", model);
        const fs::path out =
            placeTarget(c.target, model, folder / ("out" + std::string(output.extension)));
        if (out.empty()) {
            GTEST_SKIP() << "the system refuses to make the target here: " << std::strerror(errno);
        }
        std::vector<std::string> call = output.call;
        for (std::string& arg : call) {
            arg = arg == "MODEL" ? model.string() : arg == "OUT" ? out.string() : arg;
        }
        const std::string modelBefore = whatStandsAt(model);
        const std::string outBefore = whatStandsAt(out);
        const std::string insideBefore = whatStandsAt(out / "inside");

        const Ran ran = runProgram(call, "/dev/null", c.target == Target::FileSizeLimit ? 512 : 0);

        EXPECT_EQ(ran.status, kExitUsage) << output.what << ": " << ran.err;
        EXPECT_NE(ran.err.find(c.words), std::string::npos) << output.what << ": " << ran.err;
        EXPECT_EQ(whatStandsAt(model), modelBefore) << output.what;
        EXPECT_EQ(whatStandsAt(out), outBefore) << output.what;
        EXPECT_EQ(whatStandsAt(out / "inside"), insideBefore) << output.what;
        EXPECT_FALSE(holdsATemporary(folder)) << output.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, OutputTarget,
    ::testing::Values(
        // A table or a picture written over the model it came from destroys the model.
        TargetCase{"the model itself", Target::ModelItself, "an input of the same call"},
        // The same file under another name: through the link, or as a second name of its inode.
        TargetCase{"a symbolic link to the model", Target::SymbolicLink,
                   "an input of the same call"},
        TargetCase{"a hard link to the model", Target::HardLink, "an input of the same call"},
        // A rename would put a regular file in place of the device (as root, in /dev too).
        TargetCase{"a device", Target::Device, std::string(output_texts::kIsADevice)},
        // Opening a named pipe to write waits for a reader; replacing it breaks whoever uses it.
        TargetCase{"a named pipe", Target::Fifo, std::string(output_texts::kIsAFifo)},
        TargetCase{"a folder", Target::Folder, std::string(messages::kFileIsFolder)},
        // The write is cut part way: the previous output stays, the call fails.
        TargetCase{"a file-size limit that cuts the write", Target::FileSizeLimit,
                   std::string(messages::kFileTooLarge)}),
    [](const ::testing::TestParamInfo<TargetCase>& param) {
        std::string name = param.param.why;
        std::ranges::replace_if(
            name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
        return name;
    });

// Output that never arrives is a failed call, whichever command wrote it; the same calls succeed
// when standard output takes what they write.
TEST(StandardOutput, ThatCannotBeWrittenFailsTheCall) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    const std::string model = (kExamples / "forcing-one-fan.dct").string();
    const std::vector<std::vector<std::string>> calls{
        {"run", model},
        {"run", "--json", model},
        {"run", "--report", "fans", model},
        {"study", "--vary", "ductLength=100:1000:3", model},
        {"study", "--vary", "ductLength=100:1000:3", "--json", model},
        {"graph", model, "-o", "-"},
        {"graph", "--fan-curve", "1", model, "-o", "-"},
        {"--help"},
        {"--version"},
    };
    for (const std::vector<std::string>& call : calls) {
        const std::string shown = call.front() + " " + call[1 % call.size()];
        EXPECT_EQ(runProgram(call, "/dev/null").status, kExitOk) << shown;
        const Ran full = runProgram(call, "/dev/full");
        EXPECT_EQ(full.status, kExitUsage) << shown;
        EXPECT_NE(full.err.find("Cannot write to standard output"), std::string::npos)
            << shown << ": " << full.err;
    }
}

// A conversion its own reader would refuse (a fan curve above the 25 kPa limit, which only the
// binary writer lets through) leaves the file it was to replace as it was.
TEST(ConvertOutput, ThatDoesNotReadBackKeepsThePreviousFile) {
    TempFolder folder;
    FileRead<CFlowmarDoc> read = readModelFile(kExamples / "forcing-one-fan.dct");
    ASSERT_TRUE(read.ok()) << read.error;
    read.document->fanCurvePressure[1][1] = 30000;
    const fs::path damaged = folder / "damaged.dct";
    ASSERT_TRUE(writeDuctFile(*read.document, damaged).ok());
    const fs::path mine = folder / "mine.json";
    std::ofstream(mine) << R"({"mine": true})";

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCommandLine({"convert", damaged.string(), mine.string()}, out, err), kExitUsage);
    // The message with the reader's own at its end, which names the fault.
    const std::string said = messages::cannotSaveFile(mine.string(), output_texts::notReadBack(""));
    EXPECT_NE(err.str().find(said.substr(0, said.size() - 1)), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("25 kPa"), std::string::npos) << "the reader's fault: " << err.str();
    EXPECT_EQ(readText(mine), R"({"mine": true})");
    std::vector<std::string> names = folder.names();
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"damaged.dct", "mine.json"})) << "no temporary";
}

} // namespace
} // namespace flowmar::cli
