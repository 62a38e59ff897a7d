#pragma once

// fieldValue: the number in an entry field as the windows read it, with
// scoring::readReal32 on its text: grouping commas, "." as the decimal
// point whatever the locale, 0 for the initial "none" or an empty field.
// The tests judge every score and total through it, so that what they
// compare is what the program computes with.

#include "scoring/Real32.h"

#include <QLineEdit>

namespace support {

inline float fieldValue(const QLineEdit *field)
{
    return scoring::readReal32(field->text().toStdString());
}

} // namespace support
