/*
 * Sets up the application that the cases run on: a store in a temporary folder, objects with
 * generated attributes, a layout file and the panel, switched to edition. The index of an
 * attribute alone decides its name, kind and value, so a case can work out what to look for. Later
 * the cases change the current selection, and Settle must follow before the widgets reflect it.
 */
#include "bench/Stage.h"

#include "core/ZYNPLMProxyListener.h"

#include "platform/application/Frame.h"
#include "platform/modeler/Module.h"
#include "platform/plm/BusinessLogic.h"
#include "platform/plm/Session.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <fstream>

namespace {

// Must divide evenly by the pages: 200 / 10 gives 20 rows each, and a remainder would be on no
// page.
constexpr int kPagedAttributes = 200;
constexpr int kPages = 10;

ZYNDatum ValueOf(int iAttribute)
{
    switch (Stage::KindOf(iAttribute)) {
    case Stage::Kind::Text: return "Text of " + Stage::NameOf(iAttribute);
    case Stage::Kind::Integer: return iAttribute;
    case Stage::Kind::Real: return iAttribute + 0.5;
    case Stage::Kind::Enumeration: return Stage::EnumerationValues()[2];
    }
    return {};
}

/// The second text follows the first, and the first integer is checked.
void DefineRules(const ZYNString& iType)
{
    // The copy runs only when attribute 0 is the one edited, and the Edit case checks for it in
    // attribute 1. Attribute 2 is the first integer of the pattern in KindOf.
    ZYNPLMLogic& logic = PLMBusinessLogicManager::Get().GetLogic(iType);
    logic.propagation = [](ZYNPLMRuleRun& ioRun) {
        if (ioRun.GetText("EditAttributeId") == Stage::NameOf(0))
            ioRun.Set(Stage::NameOf(1), ioRun.Get(Stage::NameOf(0)));
    };
    logic.valuation = [](ZYNPLMRuleRun& ioRun) {
        if (ioRun.Get(Stage::NameOf(2)).ToInteger() < 0)
            ioRun.AddError(Stage::NameOf(2), "It cannot be negative.");
    };
}

/// An object that is named after its own type.
void CreateObject(const ZYNString& iId, int iAttributes)
{
    // In the order of Stage::Kind, whose value is the index. "Choice" must match the enumeration
    // that the constructor of Stage defines.
    constexpr const char* kTypeNames[] = {"String", "Integer", "Real", "Choice"};
    ZYNTypeDefinition type{.name = iId, .parent = "QELReference"};
    ZYNPLMRecord record{.id = iId, .type = iId};
    for (int attribute = 0; attribute < iAttributes; ++attribute) {
        type.attributes.Append({.name = Stage::NameOf(attribute),
                                .type = kTypeNames[static_cast<int>(Stage::KindOf(attribute))],
                                .mandatory = attribute == 0,
                                .identifier = attribute == 0});
        record.values[Stage::NameOf(attribute)] = ValueOf(attribute);
    }
    ZYNGlobalFunctions::GetTypeDictionary().DefineType(type);
    DefineRules(iId);
    ZYNPLMSession::Get().Create(record).Require();
}

void Click(const char* iButton)
{
    dynamic_cast<QAbstractButton&>(FindWidget(iButton)).click();
}

} // namespace

Stage::Kind Stage::KindOf(int iAttribute)
{
    // Attribute 7 gives 7 % 5 = 2, an integer. The rules and the Edit case need texts at 0 and 1
    // and an integer at 2.
    constexpr Kind kPattern[] = {Kind::Text, Kind::Text, Kind::Integer, Kind::Real, Kind::Enumeration};
    return kPattern[iAttribute % std::ssize(kPattern)];
}

ZYNUnicodeString Stage::NameOf(int iAttribute)
{
    return "Attribute" + ZYNUnicodeString::BuildFromNum(iAttribute);
}

const ZYNListValZYNUnicodeString& Stage::EnumerationValues()
{
    static const ZYNListValZYNUnicodeString values = {"low", "medium", "high"};
    return values;
}

ZYNString Stage::Plain(int iAttributes)
{
    return "Plain" + ZYNUnicodeString::BuildFromNum(iAttributes);
}

Stage::Stage()
{
    if (const ZYNError_var error = ZYNPLMSession::Get().OpenStore(FromQt(_folder.filePath("store.db"))))
        error->raise();
    // The enumeration comes before the types that name it.
    ZYNGlobalFunctions::GetTypeDictionary().DefineEnumeration({.name = "Choice", .values = EnumerationValues()});
    for (const int attributes : {50, 200, 1000})
        CreateObject(Plain(attributes), attributes);
    CreateObject(kPaged, kPagedAttributes);
    WriteLayout();

    ZYNApplicationFrame::Create();
    ZYNScreen::Get().GetMainWindow().resize(1000, 700);
    ZYNScreen::Get().GetMainWindow().show();
    // The panel gets an object and is settled before the click, since FindWidget accepts visible
    // widgets alone. Afterwards the selection is cleared, so that the first case starts from an
    // empty panel.
    Select(Plain(50));
    ZYNDictionary::CreateCommand("Brindlemark", "ZYNPLMAttributesCmd");
    Settle();
    Click("SwitchEditionButton");
    SelectNothing();
    Settle();
}

void Stage::WriteLayout() const
{
    qputenv("CustoLayoutPath", _folder.path().toUtf8());
    std::ofstream file(_folder.filePath(QString(kPaged) + "_AttributeEditionLayout_Write.xml").toStdString());
    file << "<CustoLayout>";
    // The attribute number runs on across the pages: page 0 has 0 to 19, page 9 has 180 to 199.
    for (int page = 0, attribute = 0; page < kPages; ++page) {
        file << "<TabPage NAME='Page " << page << "'>";
        for (int row = 0; row < kPagedAttributes / kPages; ++row)
            file << "<Attribute NAME='" << NameOf(attribute++) << "'/>";
        file << "</TabPage>";
    }
    file << "</CustoLayout>";
}

void Stage::Select(const ZYNString& iId)
{
    ZYNGetCurrentSelection()->SetElements({Make<ZYNPathElement>(ZYNPLMSession::Get().Navigate(iId).Require())});
}

void Stage::SelectNothing()
{
    ZYNGetCurrentSelection()->SetElements({});
}

// The timer is set before the click, because the click returns only after the box has closed; the
// box's own event loop fires it. The press must therefore open a modal box.
void Stage::Commit()
{
    // The box that tells of the outcome waits for an answer.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    Click(kCommitAllowed);
}

QWidget& Stage::Area()
{
    return FindWidget("EditionFrameforAttributeScrollable");
}

void Settle()
{
    // Each pass may post the work of the next: a layout, then a paint.
    constexpr int kPasses = 6;
    for (int pass = 0; pass < kPasses; ++pass) {
        QApplication::processEvents();
        // processEvents leaves deferred deletions alone, so without this line widgets given to
        // deleteLater would live on.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget& FindWidget(const ZYNUnicodeString& iName)
{
    // Widgets on hidden pages or in hidden windows do not count, and labels are skipped even if
    // they bear the name. The first match wins.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* widget : window->findChildren<QWidget*>(ToQt(iName)))
            if (widget->isVisible() && !widget->inherits("QLabel"))
                return *widget;
    throw std::runtime_error(("no such widget is on the screen: " + iName).CStr());
}
