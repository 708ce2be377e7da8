// The process's local time zone set for one scope, so that texts made from local time (printed
// pages, lists of saved copies) are known whatever the machine's zone. A zone is a POSIX TZ string:
// "UTC0", or "XYZ-2" for two hours ahead of UTC.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace flowmar::testing {

class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        if (const char* kept = std::getenv("TZ")) {
            m_kept = kept;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalZone() {
        if (m_kept) {
            ::setenv("TZ", m_kept->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    std::optional<std::string> m_kept;
};

} // namespace flowmar::testing
