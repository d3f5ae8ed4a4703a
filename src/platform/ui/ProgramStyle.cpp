#include "platform/ui/ProgramStyle.h"

#include "platform/ResourceIcons.h"

#include <QStyleOption>
#include <QWidget>

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    QStringList files;
    const bool rtl = (option ? option->direction : (widget ? widget->layoutDirection() : Qt::LeftToRight))
                     == Qt::RightToLeft;
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        const QString stem = rtl ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-");
        for (int px : {8, 16, 32})
            files << folder + stem + QString::number(px) + QStringLiteral(".png");
    } else if (standardIcon == SP_ToolBarVerticalExtensionButton) {
        for (int px : {5, 10, 20})
            files << folder + QStringLiteral("toolbar-ext-v-") + QString::number(px) + QStringLiteral(".png");
    }
    if (!files.isEmpty()) {
        const QIcon icon = IconFromPngFiles(files);
        if (!icon.isNull())
            return icon;
    }
    // Pictures this Qt does not have, and every other standard icon: the base style's.
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
