#pragma once

// A container's content keeps its father in the tree of commands. Replaced, it leaves the screen and lives on.

#include "platform/widgets/Layouts.h"

class QAbstractScrollArea;
class QGroupBox;

enum class ZYNVidScrollbarPolicy { AsNeeded = 0, Never = 1 };
enum class ZYNVidStretchPolicy {
    /// It keeps the height that it asks for.
    None = 0,
    /// It takes spare height; a text editor also grows with its text.
    Fit = 2
};

/// What the controls with scroll bars share. The bars lie at the right and at the bottom.
class ZYNVidCtlAbstractScrollableArea
{
public:
    void SetHScrollbarPolicy(ZYNVidScrollbarPolicy iPolicy);
    virtual void SetVStretchPolicy(ZYNVidStretchPolicy iPolicy);

protected:
    explicit ZYNVidCtlAbstractScrollableArea(QAbstractScrollArea& ioArea) : _area(ioArea) {}
    ~ZYNVidCtlAbstractScrollableArea() = default;

    QAbstractScrollArea& _area;
};

/// A view on a widget that may be larger. Its size is given with `SetPreferredSize`.
class ZYNVidCtlScrollableArea final : public ZYNVidCtl, public ZYNVidCtlAbstractScrollableArea
{
    ZYN_DECLARE_CLASS(ZYNVidCtlScrollableArea, ZYNVidCtl);

    ZYNVidCtlScrollableArea(ZYNCommand* iFather, ZYNString iName);

    void SetScrolledWidget(ZYNVidWidget* iWidget) { SetOnlyWidget(iWidget); }
    /// Brings the top left corner of the scrolled widget into view.
    void ScrollToTop();
};

/// A header that folds and unfolds the content below it. On the screen, the header bears the expander's name.
class ZYNVidCtlExpander final : public ZYNVidCtl
{
    ZYN_DECLARE_CLASS(ZYNVidCtlExpander, ZYNVidCtl);

    /// Expanded, with boundaries and not exclusive.
    static ZYNVidCtlExpander* CreateExpander(ZYNCommand* iFather, ZYNString iName);

    const ZYNUnicodeString& GetLabel() const;
    void SetLabel(const ZYNUnicodeString& iLabel);
    void SetCropProperty(ZYNVidCropProperty iCrop);
    /// With boundaries the header is a shaded band; without, a bare heading.
    void SetBoundariesVisibleFlag(bool iVisible);

    bool GetExpandedFlag() const;
    void SetExpandedFlag(bool iExpanded);

    ZYNVidWidget* GetContentWidget();
    void SetContentWidget(ZYNVidWidget* iWidget);

private:
    class Header;
    class Body;

    ZYNVidCtlExpander(ZYNCommand* iFather, ZYNString iName);

    Header* _header;
    Body* _body;
};

/// A frame with a title around its content.
class ZYNVidCtlGroupBox final : public ZYNVidCtl
{
    ZYN_DECLARE_CLASS(ZYNVidCtlGroupBox, ZYNVidCtl);

    static ZYNVidCtlGroupBox* CreateGroupBox(ZYNCommand* iFather, ZYNString iName);

    const ZYNUnicodeString& GetLabel() const { return _label; }
    void SetLabel(const ZYNUnicodeString& iLabel);

    ZYNVidWidget* GetContentWidget() { return GetOnlyWidget(); }
    void SetContentWidget(ZYNVidWidget* iWidget) { SetOnlyWidget(iWidget); }

private:
    ZYNVidCtlGroupBox(ZYNCommand* iFather, ZYNString iName);

    QGroupBox& _box;
    ZYNUnicodeString _label;
};
