#pragma once

namespace support {

// Takes the settings and calculator windows of every school year, and the
// graduation window, out of the window registry again, by the class names
// that the year profiles (calculator::YearProfile,
// settings::SettingsYearProfile) and the graduation window give them.
void unregisterYearWindows();

} // namespace support
