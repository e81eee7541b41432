/*
 * Words each finding as one line and appends it to `lines` in the order found; changing the value
 * is left to the caller.
 */
#include "game/persistence/RepairLog.h"

void RepairLog::Note(const std::string& field, const std::string& held, const std::string& range,
                     const std::string& now) {
    lines.push_back("Record check: " + field + " " + held + " is outside " + range + ", repaired to " + now);
}

void RepairLog::Dropped(const std::string& what) {
    lines.push_back("Record check: " + what + ", dropped");
}
