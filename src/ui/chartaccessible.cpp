#include "ui/chartaccessible.h"

#include "chart/chartitems.h"
#include "chart/linechart.h"

#include <QAccessibleWidget>
#include <QStringList>

namespace {

// The chart's picture told in words. The name and the average's caption are the legend's rows,
// the marks' texts those on the screen; the chart announces each new drawing itself.
class DigitChartAccessible : public QAccessibleWidget {
public:
    explicit DigitChartAccessible(LineChart *chart) : QAccessibleWidget(chart, QAccessible::Chart)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return name();
        case QAccessible::Description:
            return description();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // Everything the picture shows is in the description; it has no parts to visit one by one.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

private:
    const LineChart &chart() const { return *static_cast<const LineChart *>(widget()); }
    const QList<ChartLegend::Row> &legendRows() const { return chart().legend().rows(); }

    // The legend's first row is the digit line's title: the date.
    QString name() const
    {
        if (legendRows().isEmpty())
            return QStringLiteral("График пуст");
        return QStringLiteral("График %1").arg(legendRows().front().title);
    }

    // The product, every mark in order along the digit line, and the average line's caption.
    QString description() const
    {
        if (legendRows().isEmpty() || chart().seriesList().isEmpty())
            return {};
        QStringList markTexts;
        for (const PointMark &mark : chart().marks())
            markTexts.append(mark.text());
        return QStringList{QStringLiteral("Произведение %1").arg(product()),
                           QStringLiteral("Отметки: %1").arg(markTexts.join(QStringLiteral("; "))),
                           QStringLiteral("Среднее: %1").arg(legendRows().back().title)}
            .join(QLatin1Char('\n'));
    }

    // The product's digits are the heights of the digit line's points after the origin.
    QString product() const
    {
        const QList<LineSeries::Point> &points = chart().seriesList().front()->points();
        QString figures;
        for (qsizetype i = 1; i < points.size(); ++i)
            figures += QString::number(qRound(points[i].y));
        return figures;
    }
};

QAccessibleInterface *ChartAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(LineChart::staticMetaObject.className()))
        return new DigitChartAccessible(static_cast<LineChart *>(object));
    return nullptr;
}

} // namespace

void InstallChartAccessibility()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(ChartAccessibleFactory);
}
