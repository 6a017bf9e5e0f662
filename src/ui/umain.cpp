#include "ui/umain.h"

#include "calculation/birthdigits.h"
#include "chart/linechart.h"
#include "platform/dateformat.h"
#include "platform/errorreport.h"
#include "platform/numberformat.h"
#include "ui/chartaccessible.h"
#include "ui/chartmenu.h"
#include "ui/datelistbox.h"
#include "ui/datelistimport.h"
#include "ui/datelistmenu.h"
#include "ui/datepicker.h"
#include "ui/datepickeraccessible.h"
#include "ui/fixedwindow.h"
#include "ui/menucommands.h"
#include "ui/pictures.h"
#include "ui/textlist.h"
#include "ui/uabout.h"
#include "ui/uutil.h"
#include "version/version.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

const QColor windowColor(255, 128, 64);
const QString dateFormat = QStringLiteral("dd.MM.yyyy");

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    SetUpFixedWindow(*this, QStringLiteral(TARVENIS_APPLICATION_TITLE), QSize(630, 375));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, windowColor);
    setPalette(palette);
    setAutoFillBackground(true);

    // The classic, unthemed look of the controls; the style belongs to the window.
    m_classicStyle = QStyleFactory::create(QStringLiteral("Windows"));
    m_classicStyle->setParent(this);

    createActions();
    createControls();
    layOutControls();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::createActions()
{
    ImageList1 = {PictureIcon(Picture::ArrowUp), PictureIcon(Picture::ArrowDown),
                  PictureIcon(Picture::Cross), PictureIcon(Picture::Exclamation)};

    ActionList1 = new QActionGroup(this);
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    const auto makeAction = [this](const char *name, const QString &hint, int imageIndex) {
        auto *action = new QAction(ActionList1);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        if (imageIndex >= 0)
            action->setIcon(ImageList1[imageIndex]);
        return action;
    };
    actAddDate = makeAction("actAddDate", QStringLiteral("добавить в список"), 1);
    actDelDate = makeAction("actDelDate", QStringLiteral("удалить из списка"), 0);
    actClearList = makeAction("actClearList", QStringLiteral("очистить список"), 2);
    actGraph = makeAction("actGraph", {}, -1);
    actGraph->setText(QStringLiteral("actGraph"));
    actHelp = makeAction("actHelp", QStringLiteral("справка"), 3);

    connect(actAddDate, &QAction::triggered, this, handlerSlot(&TfrmMain::actAddDateExecute));
    connect(actDelDate, &QAction::triggered, this, handlerSlot(&TfrmMain::actDelDateExecute));
    connect(actClearList, &QAction::triggered, this, handlerSlot(&TfrmMain::actClearListExecute));
    connect(actGraph, &QAction::triggered, this, handlerSlot(&TfrmMain::actGraphExecute));
    connect(actHelp, &QAction::triggered, this, handlerSlot(&TfrmMain::actHelpExecute));
}

std::function<void()> TfrmMain::handlerSlot(void (TfrmMain::*handler)())
{
    return [this, handler] { RunHandler(this, [this, handler] { (this->*handler)(); }); };
}

void TfrmMain::createControls()
{
    Label1 = new QLabel(QStringLiteral("Дата рождения"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The orange is fixed, so the text on it is too: black, the classic window text, which a
    // dark theme's light text would make unreadable.
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(labelPalette);

    InstallDatePickerAccessibility();
    dtpBirth = new DatePicker(this);
    dtpBirth->setObjectName(QStringLiteral("dtpBirth"));
    OpenContextMenuOnShiftF10(*dtpBirth);
    // The label names the picker to assistive technology; its text has no mnemonic, so no key.
    Label1->setBuddy(dtpBirth);

    InstallChartAccessibility();
    Chart1 = new LineChart(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setFocusPolicy(Qt::NoFocus);
    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *chartMenu = new ChartMenu(*Chart1, *this);
    connect(Chart1, &QWidget::customContextMenuRequested, chartMenu,
            [this, chartMenu](const QPoint &at) { chartMenu->popup(Chart1->mapToGlobal(at)); });
    // The series kept in the chart's stored layout; the window owns it, and showing the window
    // takes it out of the chart again.
    Series1 = new LineSeries(this);
    Series1->setColor(Qt::red);
    Series1->setLineWidth(2);
    Series1->setMarksVisible(true);
    Series1->setMarkConnectorLength(2);
    Chart1->attachSeries(Series1);

    ListBox1 = new DateListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Список дат"));
    // Program changes to the list run with the list's signals blocked, so this hears the user.
    connect(ListBox1, &DateListBox::clickReported, this, handlerSlot(&TfrmMain::ListBox1Click));
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    m_dateListImport = std::make_unique<DateListImport>(*ListBox1, *dtpBirth, *this);
    m_dateListMenu = new DateListMenu(*ListBox1, *m_dateListImport, *this);
    // The chart never takes the keyboard: its commands are reached from the list's menu.
    connect(ListBox1, &QWidget::customContextMenuRequested, m_dateListMenu,
            [this, chartMenu](const QPoint &at) {
                m_dateListMenu->popup(ListBox1->viewport()->mapToGlobal(at), chartMenu->commands());
            });
    OpenContextMenuOnShiftF10(*ListBox1);

    SpeedButton1 = createSpeedButton(actAddDate, 8);
    SpeedButton2 = createSpeedButton(actDelDate, 32);
    SpeedButton3 = createSpeedButton(actClearList, 56);
    SpeedButton4 = createSpeedButton(actHelp, 80);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));

    for (QWidget *control : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(dtpBirth),
                             static_cast<QWidget *>(ListBox1)})
        control->setStyle(m_classicStyle);
}

QToolButton *TfrmMain::createSpeedButton(QAction *action, int left)
{
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);
    // A picture has no words: assistive technology names the button by its hint.
    button->setAccessibleName(action->toolTip());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(20, 20));
    button->setGeometry(left, 50, 23, 22);
    button->setStyle(m_classicStyle);
    // The style fills a raised or pressed button with the theme's button colour; the face stays
    // the window's orange in every state, and only the frame shows the pointer.
    QPalette buttonPalette = button->palette();
    buttonPalette.setColor(QPalette::Button, windowColor);
    button->setPalette(buttonPalette);
    return button;
}

void TfrmMain::layOutControls()
{
    Label1->move(8, 8);
    Label1->adjustSize();
    dtpBirth->setGeometry(8, 24, 97, 21);
    ListBox1->setGeometry(8, 80, 97, 290);
    Chart1->setGeometry(112, 6, 505, 365);
    setTabOrder(dtpBirth, ListBox1);
    dtpBirth->setFocus();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // A restore from the minimised state arrives as a spontaneous show; only the program's
    // own first show counts.
    if (!event->spontaneous() && OldDateFormat.isNull()) {
        FormShow();
        centreOnScreen();
    }
    QWidget::showEvent(event);
}

// The whole window, frame and title bar included, in the middle of the work area of the
// primary screen: the one a user with several calls the screen, wherever the window starts out.
// A Wayland compositor places windows itself and ignores this.
void TfrmMain::centreOnScreen()
{
    PlaceByFrame(*this, [](QSize frameSize) {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        return available.topLeft() + QPoint((available.width() - frameSize.width()) / 2,
                                            (available.height() - frameSize.height()) / 2);
    });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TfrmMain::openStartupArguments(const QList<QByteArray> &arguments)
{
    const DateListImport::Result imported = m_dateListImport->importArguments(arguments);
    if (imported.added > 0)
        selectAndDrawLastEntry();
    m_dateListImport->report(imported);
}

void TfrmMain::openStartupArgumentsWhenPainted(const QList<QByteArray> &arguments)
{
    m_argumentsToOpen = arguments;
    if (m_painted)
        update();
}

void TfrmMain::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    m_painted = true;
    if (m_argumentsToOpen.isEmpty())
        return;
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, [this, arguments = std::exchange(m_argumentsToOpen, {})] {
        openStartupArguments(arguments);
    });
}

void TfrmMain::FormShow()
{
    OldDateFormat = ShortDateFormat();
    SetShortDateFormat(dateFormat);
    Chart1->clearSeries();
    dtpBirth->setDate(QDate::currentDate());
}

void TfrmMain::FormClose()
{
    SetShortDateFormat(OldDateFormat);
}

int TfrmMain::selectedIndex() const
{
    return ListBox1->selectedRow();
}

// Where an add ends: the new last entry selected, the keyboard on the list, its chart drawn.
void TfrmMain::selectAndDrawLastEntry()
{
    ListBox1->selectRow(ListBox1->count() - 1);
    ListBox1->setFocus();
    actGraph->trigger();
}

void TfrmMain::actAddDateExecute()
{
    const QString text = DateToText(dtpBirth->enteredDate());
    if (InList(ListBox1->entries(), text))
        return;
    ListBox1->append(text);
    selectAndDrawLastEntry();
}

void TfrmMain::actDelDateExecute()
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    dtpBirth->setDate(TextToDate(ListBox1->entries().at(index).toString()));
    ListBox1->removeRow(index);
}

void TfrmMain::actClearListExecute()
{
    ListBox1->clear();
}

void TfrmMain::ListBox1Click()
{
    actGraph->trigger();
}

void TfrmMain::actGraphExecute()
{
    Chart1->clearSeries();
    const int index = selectedIndex();
    if (index < 0)
        return;
    const QString text = ListBox1->entries().at(index).toString();
    const QDate date = TextToDate(text);
    const BirthDigits digits =
        CalculateBirthDigits(date.day(), date.month(), date.year(), DecimalSeparator());

    // Every point takes its series' colour: the digit points' own red is the series' red.
    auto *digitSeries = new LineSeries;
    digitSeries->setTitle(text);
    Chart1->attachSeries(digitSeries);
    digitSeries->addPoint(0, 0);
    digitSeries->setMarksVisible(true);
    digitSeries->setMarkConnectorLength(1);
    for (const DigitPoint &point : digits.Points)
        digitSeries->addPoint(point.Position, point.Digit, QString::fromStdString(point.LabelText));

    auto *averageSeries = new LineSeries;
    Chart1->attachSeries(averageSeries);
    for (std::size_t k = 0; k <= digits.Points.size(); ++k)
        averageSeries->addNextPoint(digits.Average);
    averageSeries->setTitle(QString::fromStdString(digits.AverageCaption));
}

void TfrmMain::actHelpExecute()
{
    // The executable's real folder: the page was installed beside the program, not its link.
    m_helpWindow->PageURL =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.htm"));
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}
