#include "captionaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "clicklabel.h"
#include "formwindow.h"

namespace {

CaptionNewsSink captionNews = &QAccessible::updateAccessibility;

// The caption laid out where the label draws it, for the places of its characters on screen.
class CaptionLayout {
public:
    explicit CaptionLayout(const QLabel* label) : layout_(label->text(), label->font()) {
        const QRect area = TextArea(label);
        QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout_.endLayout();
        int top = area.top();
        if (label->alignment() & Qt::AlignBottom) top = area.bottom() + 1 - qRound(height);
        if (label->alignment() & Qt::AlignVCenter) top += (area.height() - qRound(height)) / 2;
        origin_ = label->mapToGlobal(QPoint(area.left(), top));
    }

    // The pixels whose middles the character covers, so that neighbours share none.
    QRect CharacterRect(int offset) const {
        const QTextLine line = layout_.lineForTextPosition(offset);
        if (!line.isValid()) return {};
        const int left = PixelFrom(line.cursorToX(offset));
        const int right = std::max(PixelFrom(line.cursorToX(offset + 1)), left + 1);
        return QRect(left, qRound(line.y()), right - left, qRound(line.height()))
            .translated(origin_);
    }

    // The character under a pixel's middle.
    int OffsetAt(QPoint global) const {
        const QPointF point = QPointF(global - origin_) + QPointF(0.5, 0.5);
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            if (point.y() < line.y() || point.y() >= line.y() + line.height()) continue;
            const qreal left = line.cursorToX(line.textStart());
            const qreal right = line.cursorToX(line.textStart() + line.textLength());
            if (point.x() < left || point.x() >= right) return -1;
            return line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
        }
        return -1;
    }

private:
    // The first pixel whose middle lies at or after x.
    static int PixelFrom(qreal x) { return static_cast<int>(std::ceil(x - 0.5)); }

    // The contents less the margin and, beside a frame, the indent QLabel leaves.
    static QRect TextArea(const QLabel* label) {
        const int margin = label->margin();
        QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0) {
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        }
        if (indent <= 0) return area;
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight) area.setRight(area.right() - indent);
        if (align & Qt::AlignTop) area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
        return area;
    }

    QTextLayout layout_;
    QPoint origin_;
};

// The caption as read-only text with no selection and no caret a reader could move.
class CaptionAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CaptionAccessible(ClickLabel* label)
        : QAccessibleWidget(
              label, label->Design().pressable ? QAccessible::Button : QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) {
            return QString::fromStdString(
                Label()->Form().Model().At(Label()->Index()).accessibleDescription);
        }
        if (kind == QAccessible::Name && !Label()->Design().accessibleName.empty()) {
            return QString::fromStdString(Label()->Design().accessibleName);
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Label()->Design().pressable) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        ClickLabel* label = static_cast<ClickLabel*>(widget());
        if (!label->Design().pressable || actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (!label->Form().ReaderMayPress(label->Index())) return;
        // Queued, as Qt's own buttons press: a click that opens a notice would otherwise hold
        // the reader's call until the notice is closed. The window asks again when it comes.
        QMetaObject::invokeMethod(
            label, [label] { label->Form().ReaderPressed(label->Index()); }, Qt::QueuedConnection);
    }

    QString text(int startOffset, int endOffset) const override {
        const QString caption = Caption();
        const auto size = static_cast<int>(caption.size());
        const int start = std::clamp(startOffset, 0, size);
        const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
        return caption.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Caption().size()); }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) return {};
        return CaptionLayout(Label()).CharacterRect(offset);
    }
    int offsetAtPoint(const QPoint& point) const override {
        return CaptionLayout(Label()).OffsetAt(point);
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const ClickLabel* Label() const { return static_cast<const ClickLabel*>(widget()); }
    QString Caption() const { return Label()->text(); }
};

QAccessibleInterface* CaptionAccessibleFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<ClickLabel*>(object);
    if (!label || !label->Design().captionIsValue) return nullptr;
    return new CaptionAccessible(label);
}

}  // namespace

void InstallCaptionAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&CaptionAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void SetCaption(QLabel* label, const QString& caption) {
    const QString previous = label->text();
    if (previous == caption) return;
    label->setText(caption);
    // The whole caption replaced: readers hear the new one, not an edit of the old.
    QAccessibleTextUpdateEvent event(label, 0, previous, caption);
    captionNews(&event);
}

void TellDescriptionChanged(QLabel* label) {
    QAccessibleEvent event(label, QAccessible::DescriptionChanged);
    captionNews(&event);
}

CaptionNewsSink SetCaptionNewsSink(CaptionNewsSink sink) {
    const CaptionNewsSink previous = captionNews;
    captionNews = sink ? sink : &QAccessible::updateAccessibility;
    return previous;
}
