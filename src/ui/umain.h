#pragma once

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class DateListBox;
class DateListImport;
class DateListMenu;
class DatePicker;
class LineChart;
class LineSeries;
class QAction;
class QActionGroup;
class QLabel;
class QStyle;
class QToolButton;
class TfrmAbout;

// The main window: a date picker, the list of dates collected in this run, the tool buttons
// that work on the list, and the chart of the selected date.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The window that the help command shows; made after this one at start-up.
    void setHelpWindow(TfrmAbout *helpWindow) { m_helpWindow = helpWindow; }

    // Fills the list with the dates and the dates of the date list files named on the command
    // line, as the system passed them, selects and draws the last one added, and reports in one
    // message what could not be read. Run once the window is shown.
    void openStartupArguments(const QList<QByteArray> &arguments);
    // The same once the window has been painted, so that it is not blank while a long list is
    // read.
    void openStartupArgumentsWhenPainted(const QList<QByteArray> &arguments);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void createActions();
    void layOutControls();
    void centreOnScreen();
    QToolButton *createSpeedButton(QAction *action, int left);
    // A slot that runs `handler` as an event handler: an error it raises is reported.
    std::function<void()> handlerSlot(void (TfrmMain::*handler)());

    void FormShow();
    void FormClose();
    void actAddDateExecute();
    void actDelDateExecute();
    void actClearListExecute();
    void ListBox1Click();
    void actGraphExecute();
    void actHelpExecute();

    int selectedIndex() const;
    void selectAndDrawLastEntry();

    QStyle *m_classicStyle = nullptr;

    QLabel *Label1 = nullptr;
    DatePicker *dtpBirth = nullptr;
    LineChart *Chart1 = nullptr;
    DateListBox *ListBox1 = nullptr;
    QActionGroup *ActionList1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QAction *actAddDate = nullptr;
    QAction *actDelDate = nullptr;
    QAction *actClearList = nullptr;
    QAction *actGraph = nullptr;
    QList<QIcon> ImageList1;
    QToolButton *SpeedButton4 = nullptr;
    QAction *actHelp = nullptr;
    LineSeries *Series1 = nullptr;

    QString OldDateFormat;
    TfrmAbout *m_helpWindow = nullptr;
    std::unique_ptr<DateListImport> m_dateListImport;
    DateListMenu *m_dateListMenu = nullptr;
    bool m_painted = false;
    QList<QByteArray> m_argumentsToOpen;
};
