#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Local time is UTC while one lives, so that the dates and times the program shows read the
// same on every machine; the zone from before comes back after it.
class UtcTimeZone {
  public:
    UtcTimeZone() {
        const char* zone = std::getenv("TZ");
        if (zone != nullptr) {
            oldZone = zone;
        }
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcTimeZone() {
        if (oldZone) {
            setenv("TZ", oldZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    UtcTimeZone(const UtcTimeZone&) = delete;
    UtcTimeZone& operator=(const UtcTimeZone&) = delete;

  private:
    std::optional<std::string> oldZone;
};
