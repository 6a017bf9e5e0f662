// The clipboard read no further than a line, from another program through the X server and from
// this one's own copy. Runs on a virtual X display (xvfb-run), with xclip as the other program.

#include "platform/clipboardline.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace {

// `text` offered by another program, as the owner of `selection` ("clipboard" or "primary").
// xclip takes the selection, then leaves a copy of itself behind to serve it until another
// owner takes it.
bool OfferFromAnotherProgram(const QByteArray &text, const QString &selection)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), selection, QStringLiteral("-i")});
    if (!xclip.waitForStarted())
        return false;
    xclip.write(text);
    xclip.closeWriteChannel();
    return xclip.waitForFinished() && xclip.exitCode() == 0;
}

} // namespace

class ClipboardLineTest : public QObject {
    Q_OBJECT

private slots:
    void takesALineAtMostFromAnotherProgram_data()
    {
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("a date") << QByteArray("05.07.1985") << false
                                << std::optional<QString>(QStringLiteral("05.07.1985"));
        QTest::newRow("a copied line") << QByteArray("05.07.1985\n") << false
                                       << std::optional<QString>(QStringLiteral("05.07.1985\n"));
        QTest::newRow("Cyrillic") << QByteArray("\xD0\x96\xD0\xA3") << false
                                  << std::optional<QString>(QStringLiteral("ЖУ"));
        QTest::newRow("a line's length") << QByteArray(4096, 'x') << false
                                         << std::optional<QString>(QString(4096, QLatin1Char('x')));
        QTest::newRow("longer than a line")
            << QByteArray(4097, 'x') << false << std::optional<QString>();
        // Far beyond what the server passes at once: the owner would send it in pieces.
        QTest::newRow("50 MB") << QByteArray(50 * 1024 * 1024, 'x') << false
                               << std::optional<QString>();
        QTest::newRow("the selection of a middle click")
            << QByteArray("1985-07-05") << true
            << std::optional<QString>(QStringLiteral("1985-07-05"));
    }

    void takesALineAtMostFromAnotherProgram()
    {
        QFETCH(QByteArray, offered);
        QFETCH(bool, selection);
        QFETCH(std::optional<QString>, expected);
        // Held here first, so that the moment the other program has taken it over is seen.
        const QClipboard::Mode mode = selection ? QClipboard::Selection : QClipboard::Clipboard;
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("held here"), mode);
        QTRY_VERIFY(selection ? clipboard->ownsSelection() : clipboard->ownsClipboard());
        QVERIFY(OfferFromAnotherProgram(offered, selection ? QStringLiteral("primary")
                                                           : QStringLiteral("clipboard")));
        QTRY_VERIFY(!(selection ? clipboard->ownsSelection() : clipboard->ownsClipboard()));
        QCOMPARE(ClipboardLine(mode), expected);
    }

    // What this program copied is read from its own copy, not asked of the server.
    void takesThisProgramsOwnCopy()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("25.12.1979"));
        QTRY_VERIFY(QGuiApplication::clipboard()->ownsClipboard());
        QCOMPARE(ClipboardLine(), std::optional<QString>(QStringLiteral("25.12.1979")));
        QGuiApplication::clipboard()->setText(QString(5000, QLatin1Char('y')));
        QCOMPARE(ClipboardLine(), std::optional<QString>());
    }
};

QTEST_MAIN(ClipboardLineTest)
#include "clipboardline_test.moc"
