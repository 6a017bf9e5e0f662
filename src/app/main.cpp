// Start-up: the application object, the title, the windows, then the event loop until the main
// window closes.

#include "apptitle.h"
#include "errorreport.h"
#include "numberformat.h"
#include "umain.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    new NumberFormatWatcher(&application);
    SetApplicationTitle(QStringLiteral("Tarvenis.0.2"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/tarvenis.xpm")));

    std::unique_ptr<TfrmMain> frmMain;
    try {
        frmMain = std::make_unique<TfrmMain>();
    } catch (const std::exception &error) {
        ReportStartupFailure(error);
        return 1;
    }
    frmMain->show();
    return QApplication::exec();
}
