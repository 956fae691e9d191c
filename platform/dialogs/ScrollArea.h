#pragma once

// Only the toolkit's sources include this.

#include <QScrollArea>

/// The native of containers and tab pages. It asks for the size of its content, as far as that fits on a screen.
/// Inside another one it insists on that size, so that the user gets one scroll bar and not several.
class ZYNDlgScrollArea final : public QScrollArea
{
public:
    explicit ZYNDlgScrollArea(QWidget* iParent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool IsScrolledByAnother() const;
    void FollowContent();
    bool event(QEvent* ioEvent) override;
};
