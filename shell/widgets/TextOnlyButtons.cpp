#include "shell/widgets/TextOnlyButtons.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class TextOnlyButtonsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QStyle* MakeTextOnlyButtonsStyle(QStyle* base)
{
    return new TextOnlyButtonsStyle(base);
}

void UseTextOnlyDialogButtons(QApplication& app)
{
    // The proxy owns its base, and the application deletes the style it replaces: the base is
    // a new instance of the style in use.
    QApplication::setStyle(MakeTextOnlyButtonsStyle(QStyleFactory::create(app.style()->name())));
}
