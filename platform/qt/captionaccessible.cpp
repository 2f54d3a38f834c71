#include "captionaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include "clicklabel.h"

namespace {

constexpr char kCaptionIsValue[] = "captionIsValue";

CaptionNewsSink captionNews = &QAccessible::updateAccessibility;

class CaptionAccessible final : public QAccessibleWidget {
public:
    explicit CaptionAccessible(QLabel* label)
        : QAccessibleWidget(label, qobject_cast<ClickLabel*>(label) ? QAccessible::Button
                                                                    : QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Clickable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        ClickLabel* label = Clickable();
        if (!label || actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (!label->isEnabled()) return;
        // Queued, as Qt's own buttons press: a click that opens a notice would otherwise hold
        // the reader's call until the notice is closed.
        QMetaObject::invokeMethod(label, &ClickLabel::Click, Qt::QueuedConnection);
    }

private:
    ClickLabel* Clickable() const { return qobject_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* CaptionAccessibleFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || !label->property(kCaptionIsValue).toBool()) return nullptr;
    return new CaptionAccessible(label);
}

}  // namespace

void ShowCaptionAsValue(QLabel* label) {
    static const bool installed = [] {
        QAccessible::installFactory(&CaptionAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kCaptionIsValue, true);
}

void SetCaption(QLabel* label, const QString& caption) {
    if (label->text() == caption) return;
    label->setText(caption);
    QAccessibleValueChangeEvent event(label, caption);
    captionNews(&event);
}

CaptionNewsSink SetCaptionNewsSink(CaptionNewsSink sink) {
    const CaptionNewsSink previous = captionNews;
    captionNews = sink ? sink : &QAccessible::updateAccessibility;
    return previous;
}
