/*
 * Collects the class names of every year's calculator and settings windows and the graduation
 * calculator from both profile lists, then takes each out of the window registry.
 */
#include "support/YearWindows.h"

#include "calculator/YearProfile.h"
#include "calculator/w_jsq_by.h"
#include "runtime/WindowRegistry.h"
#include "settings/SettingsYearProfile.h"

#include <QStringList>

namespace support {

void unregisterYearWindows()
{
    QStringList names;
    for (const calculator::YearProfile *profile : calculator::yearProfiles())
        names << profile->className << profile->settingsWindow;
    for (const settings::SettingsYearProfile *profile : settings::settingsYearProfiles())
        names << profile->className;
    names << calculator::w_jsq_by::className();
    // Both profile lists can name the same settings window, so this keeps each name to one
    // unregisterClass call.
    names.removeDuplicates();
    for (const QString &name : names)
        rt::WindowRegistry::instance().unregisterClass(name);
}

} // namespace support
