/*
 * Puts a proxy over the application's style that draws two things itself: the extension arrow of
 * toolbars, and a clearer edge for tick boxes and option buttons under a dark palette. Other
 * requests go on to the base style. InstallProgramStyle sets it up, after which Qt calls
 * standardIcon and drawPrimitive as it builds and paints widgets.
 */
#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace {

enum class Way { Right, Left, Down };

// Paints the arrow afresh for each size asked for, so no picture is stored or stretched. Its only
// state is the direction.
class ExtensionArrow : public QIconEngine {
public:
    explicit ExtensionArrow(Way way) : way_(way) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // Drawn pointing right on a 16 × 10 grid, turned for the other ways,
        // and scaled into the middle of rect with its proportions kept.
        const QSizeF shape = way_ == Way::Down ? QSizeF(10, 16) : QSizeF(16, 10);
        // Pointing right in a 32 × 32 rect, the shape grows to 32 × 20 and the scale is 2.
        const qreal scale = shape.scaled(rect.size(), Qt::KeepAspectRatio).width() / shape.width();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(rect).center());
        // Painter transformations act on the drawing in reverse order of the calls: the grid is
        // first centred on the origin, then scaled, then mirrored or turned, and last moved to the
        // middle of rect. Turning before centring would swing the arrow out of place.
        if (way_ == Way::Left)
            painter->scale(-1, 1);
        else if (way_ == Way::Down)
            painter->rotate(90);
        painter->scale(scale, scale);
        painter->translate(-8, -5);
        QPainterPath chevrons;
        for (qreal x : {3.8, 9.8}) {
            chevrons.moveTo(x, 0.9);
            chevrons.lineTo(x + 3.6, 5);
            chevrons.lineTo(x, 9.1);
        }
        QColor ink(0x35, 0x35, 0x35);
        if (mode == QIcon::Disabled)
            ink.setAlpha(0x60);
        painter->setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(chevrons);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared before painting. The inner
        // block then ends the painter before the image is moved away.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, image.rect(), mode, state);
        }
        return QPixmap::fromImage(std::move(image));
    }

    // Within 24 × 24 a sideways arrow takes 24 × 15 and a downward one 15 × 24.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return (way_ == Way::Down ? QSize(10, 16) : QSize(16, 10)).scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {way_ == Way::Down ? QSize(10, 16) : QSize(16, 10)};
    }

    QIconEngine *clone() const override { return new ExtensionArrow(way_); }
    QString key() const override { return QStringLiteral("ProgramStyle.ExtensionArrow"); }

private:
    Way way_;
};

} // namespace

ProgramStyle::ProgramStyle(const QString &key) : QProxyStyle(key) {}

void InstallProgramStyle()
{
    // QApplication::style() is the style Qt chose from -style,
    // QT_STYLE_OVERRIDE or the desktop; the proxy gets one of its own kind.
    const QString chosen = QApplication::style()->name();
    // The name is read beforehand because setStyle deletes the style it replaces. QApplication
    // owns the new one.
    QApplication::setStyle(new ProgramStyle(chosen));
}

// Equal lightness counts as light, so the base style's drawing is then kept.
bool IsDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

// The base style draws first and the outline goes on top, so the tick or dot remains its work.
void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool box = element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
    if ((!box && element != PE_IndicatorRadioButton) || !option || !IsDarkPalette(option->palette))
        return;
    const QColor text = option->palette.color(QPalette::Text);
    const QColor base = option->palette.color(QPalette::Base);
    QColor edge;
    // Three quarters of the way to the text: clear of the program's mid grey
    // as well as of the theme's dark window colour.
    const auto mix = [](qreal t, qreal b) { return (3 * t + b) / 4; };
    // With a text channel of 1.0 and a base channel of 0.2 the edge gets (3 + 0.2) / 4 = 0.8.
    edge.setRgbF(mix(text.redF(), base.redF()), mix(text.greenF(), base.greenF()), mix(text.blueF(), base.blueF()));
    // A disabled box gets a tone derived from its own base instead, so it stands out less than one
    // that can be used.
    if (!(option->state & State_Enabled))
        edge = base.lighter(160);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, !box);
    painter->setPen(QPen(edge, 1));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen is centred on its path. Moving the path in by half a pixel makes the line
    // fill the outermost pixels exactly: at the left edge it covers 0 to 1.
    const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (box)
        painter->drawRect(r);
    else
        painter->drawEllipse(r);
    painter->restore();
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        // The option's direction wins, then the widget's; with neither, left to right is assumed.
        const bool rtl = (option ? option->direction : (widget ? widget->layoutDirection() : Qt::LeftToRight))
                         == Qt::RightToLeft;
        return QIcon(new ExtensionArrow(rtl ? Way::Left : Way::Right));
    }
    if (standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new ExtensionArrow(Way::Down));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
