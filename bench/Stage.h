#pragma once

#include "platform/system/Runtime.h"

#include <QTemporaryDir>

class QWidget;

/// What the cases run on: an application with its panel open in "Edition", and a store file with the objects.
class Stage
{
public:
    /// Of every five attributes two are texts, and one each an integer, a real and an enumeration.
    enum class Kind { Text, Integer, Real, Enumeration };
    static Kind KindOf(int iAttribute);
    static ZYNUnicodeString NameOf(int iAttribute);
    static const ZYNListValZYNUnicodeString& EnumerationValues();

    Stage();

    /// The ids of the objects: one with 50, 200 or 1,000 attributes, and one of 200 with a layout of ten pages.
    static ZYNString Plain(int iAttributes);
    static constexpr const char* kPaged = "Paged";

    /// Each only makes the selection; `Settle` brings it onto the screen.
    static void Select(const ZYNString& iId);
    static void SelectNothing();
    /// Presses the panel's button.
    static void Commit();

    /// The panel's attribute area, whose size every case fills.
    static QWidget& Area();

private:
    void WriteLayout() const;

    QTemporaryDir _folder;
    ZYNRuntime _runtime;
};

/// Runs the main loop until all is laid out, painted and destroyed.
void Settle();

/// The widget of that name. Throws when there is none.
QWidget& FindWidget(const ZYNUnicodeString& iName);
