/*
 * Runs the relay as a child process with the cluster's port from KELVARO_TEST_PG_PORT, the silence
 * mode and the query, and takes its listening port from the first line it prints.
 */
#include "support/SilentProxy.h"

using namespace Qt::StringLiterals;

namespace support {

SilentProxy::~SilentProxy()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Its input is closed first, and it is killed only if it has not finished within three
        // seconds.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SilentProxy::start(Silence silence, const QString &query, const QString &after, Later later)
{
    m_process.setProgram(QString::fromUtf8(KELVARO_SILENT_PROXY));
    QStringList arguments;
    if (later == Later::Silent)
        arguments << u"--later-silent"_s;
    arguments << qEnvironmentVariable("KELVARO_TEST_PG_PORT")
              << (silence == Silence::Request ? u"request"_s : u"reply"_s) << query;
    if (!after.isEmpty())
        arguments << after;
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(5000) || !m_process.waitForReadyRead(5000))
        return false;
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    // A first line "port 54321" gives 54321; text that is no number gives 0, which fails.
    if (!line.startsWith(u"port "_s))
        return false;
    m_port = line.mid(5).toInt();
    return m_port > 0;
}

} // namespace support
