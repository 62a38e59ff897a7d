#pragma once

// DecimalCommaLocale: a C library locale whose numbers have a decimal comma
// and grouping dots (German), as a user's may have, for the tests of texts
// that must not depend on it. The test makes it itself: localedef compiles
// it from the locale sources (Debian package locales) into a folder of its
// own, and LOCPATH points the C library there, so that it works on a machine
// where no such locale is installed, without root. apply() makes it the C
// library's LC_NUMERIC until restore() or the end of the object.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <clocale>
#include <string>

namespace support {

class DecimalCommaLocale
{
public:
    DecimalCommaLocale() = default;
    ~DecimalCommaLocale() { restore(); }
    DecimalCommaLocale(const DecimalCommaLocale &) = delete;
    DecimalCommaLocale &operator=(const DecimalCommaLocale &) = delete;

    // Compiles the locale and makes it the C library's LC_NUMERIC. False,
    // with error(), when it cannot be made or the C library does not take it
    // as a locale with a decimal comma.
    bool apply()
    {
        restore();
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder: ") + m_dir.errorString());
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start(QStringLiteral("localedef"),
            { QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                QStringLiteral("UTF-8"), m_dir.filePath(QString::fromLatin1(kName)) });
        if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit
            || localedef.exitCode() != 0) {
            return fail(QStringLiteral("localedef -i de_DE -f UTF-8 failed (%1): %2")
                            .arg(localedef.errorString(),
                                QString::fromLocal8Bit(localedef.readAll()).trimmed()));
        }

        m_hadLocPath = qEnvironmentVariableIsSet("LOCPATH");
        m_savedLocPath = qgetenv("LOCPATH");
        m_savedNumeric = std::setlocale(LC_NUMERIC, nullptr);
        m_applied = true;
        qputenv("LOCPATH", QFile::encodeName(m_dir.path()));
        if (!std::setlocale(LC_NUMERIC, kName))
            return fail(QStringLiteral("the C library does not take the compiled locale"));
        const std::lconv *numbers = std::localeconv();
        if (std::string(numbers->decimal_point) != ",") {
            return fail(QStringLiteral("the compiled locale's decimal point is \"%1\"")
                            .arg(QString::fromLocal8Bit(numbers->decimal_point)));
        }
        return true;
    }

    // The C library's LC_NUMERIC and LOCPATH as they were before apply().
    void restore()
    {
        if (!m_applied)
            return;
        std::setlocale(LC_NUMERIC, m_savedNumeric.c_str());
        if (m_hadLocPath)
            qputenv("LOCPATH", m_savedLocPath);
        else
            qunsetenv("LOCPATH");
        m_applied = false;
    }

    QString error() const { return m_error; }

private:
    static constexpr const char *kName = "de_DE.UTF-8";

    bool fail(const QString &what)
    {
        m_error = what;
        restore();
        return false;
    }

    QTemporaryDir m_dir;
    QString m_error;
    bool m_applied = false;
    bool m_hadLocPath = false;
    QByteArray m_savedLocPath;
    std::string m_savedNumeric;
};

} // namespace support
