/*
 * Checks the services that run business logic on an object and the collector that carries their
 * findings. CheckProxy reports through a status, from which the collector is then taken; tests
 * compare its entries as short strings in order. The other services are checked by having the
 * logic itself note how it was called. Types, values and logic hooks are set up first, since the
 * services look them up during the call. The collector's own tests fill it by hand and check its
 * report and the error panel.
 */
#include "core/InternalAttributes.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMMngtBLCheckError.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"

#include "platform/plm/Facts.h"

#include <gmock/gmock.h>

namespace {

using Collector = ZYNPLMMngtBLCheckError;
using Services = ZYNPLMFrameServices;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kMandatory = "This attribute is mandatory and needs a value.";
// The line that separates two entries in a report.
const std::string kRule(47, '-');

// The type has to be known to the world already, so a test that needs its own calls Define first.
ZYNIInstance_var InstanceOf(std::string_view iType, const ZYNPLMValues& iValues = {})
{
    ZYNIInstance_var instance = Make<ZYNIInstance>(World::TypeNamed(iType));
    for (const auto& [name, value] : iValues)
        instance->SetContent(name, value);
    return instance;
}

/// Each entry as "code|label|reason".
std::vector<std::string> EntriesOf(const ZYNPLMMngtBLCheckError_var& iCollector)
{
    ZYNRawCollint codes;
    ZYNListValZYNUnicodeString labels;
    ZYNListValZYNUnicodeString reasons;
    // Without a collector the lists stay empty, so a check that found nothing compares as no
    // entries.
    if (iCollector)
        iCollector->GetErrors(codes, labels, reasons);

    std::vector<std::string> entries;
    // The platform's lists count from 1, and the three run in parallel: one index stands for one
    // entry.
    for (int i = 1; i <= codes.Size(); ++i)
        entries.emplace_back(ZYNUnicodeString::BuildFromNum(codes[i]) + "|" + labels[i] + "|" + reasons[i]);
    return entries;
}

class CheckProxyTest : public WorldTest
{
protected:
    // Turns the status into the collector that belongs to it, or null if nothing was found. Each
    // call also verifies that failure and findings go together: E_FAIL exactly when there is a
    // collector.
    static ZYNPLMMngtBLCheckError_var Check(const ZYNIInstance_var& iProxy, bool iFinalise = false,
                                            bool iWithExtensions = false, ModeCode iMode = ModeCode::Edition)
    {
        const ZYNStatus status = Services::CheckProxy(iMode, iProxy, iFinalise, iWithExtensions);
        ZYNPLMMngtBLCheckError_var found = Collector::TakeLastError(status);
        EXPECT_EQ(status, found ? E_FAIL : S_OK);
        return found;
    }

    static bool Concerns(const Collector& iFindings, const ZYNIType_var& iType)
    {
        // Starts as false, so the result is defined even if the call leaves it alone.
        bool concerns = false;
        iFindings.IsValidErrorForType(iType, concerns);
        return concerns;
    }
};

TEST_F(CheckProxyTest, MandatoryAttributesOfTheModeNeedAValue)
{
    // Each attribute stands for one case, and its name says which.
    Define({.name = "Form",
            .attributes = {{.name = "Blank", .displayName = "Blank text", .mandatory = true},
                           {.name = "NoItems", .multiValued = true, .mandatory = true},
                           {.name = "Unset", .type = "Integer", .mandatory = true},
                           {.name = "Zero", .type = "Integer", .mandatory = true},
                           {.name = "False", .type = "Boolean", .mandatory = true},
                           {.name = "Locked", .mandatory = true, .writable = false},
                           {.name = "V_FunctionalName", .mandatory = true},
                           {.name = "AtCreation", .mandatory = true, .masks = {ZYNMask::Creation}},
                           {.name = "Unseen", .mandatory = true, .masks = {}},
                           {.name = "Internal_Code", .mandatory = true}}});
    const auto form =
        InstanceOf("Form", {{"Blank", "   "}, {"NoItems", ZYNDatumList()}, {"Zero", 0}, {"False", false}});

    // Three blanks, an empty list and an unset integer count as missing, but 0 and false are
    // values. In edition the attribute that is not writable, V_FunctionalName, the internal one
    // and those whose masks lack the mode are passed over.
    const auto found = Check(form);
    EXPECT_THAT(EntriesOf(found),
                ElementsAre("1|Blank text|" + kMandatory, "1|NoItems|" + kMandatory, "1|Unset|" + kMandatory));
    EXPECT_EQ(found->GetKey(), "UndefinedMandatory");
    // Creation adds "AtCreation" to the three. Without a mode the masks do not count, so "Unseen"
    // joins as well and makes five.
    EXPECT_EQ(EntriesOf(Check(form, false, false, ModeCode::Creation)).size(), 4U);
    EXPECT_EQ(EntriesOf(Check(form, false, false, ModeCode::None)).size(), 5U);
}

TEST_F(CheckProxyTest, ExtensionsAreCheckedOnRequestAndTaggedWithTheirType)
{
    const auto part = InstanceOf("TestPart", {{"Name", "bolt"}});
    part->AddExtensionType(TypeNamed("TestCoating"));
    // The coating lacks its mandatory colour, but that stays unnoticed until extensions are asked
    // for.
    EXPECT_FALSE(Check(part));

    const auto found = Check(part, false, true);
    EXPECT_THAT(EntriesOf(found), ElementsAre("1|Colour|" + kMandatory));
    EXPECT_TRUE(Concerns(*found, TypeNamed("TestCoating")));
    EXPECT_FALSE(Concerns(*found, {}));
}

TEST_F(CheckProxyTest, OneValuedIdentifierIsEnough)
{
    const ZYNList<ZYNAttributeDefinition> identifiers = {{.name = "Code", .identifier = true},
                                                         {.name = "V_FunctionalName", .identifier = true}};
    Define({.name = "Pair", .attributes = identifiers});
    Define({.name = "RFLQELLogicalPublication", .attributes = identifiers});

    // An empty text is no identifier, so neither attribute has a value. That makes a single entry
    // for the object, not one for each attribute, and it is tied to no type.
    const auto found = Check(InstanceOf("Pair", {{"V_FunctionalName", ""}}));
    EXPECT_EQ(found->GetKey(), "NoIdentifierAttrDefined");
    EXPECT_EQ(EntriesOf(found).size(), 1U);
    EXPECT_TRUE(Concerns(*found, {}));

    EXPECT_FALSE(Check(InstanceOf("Pair", {{"Code", "A1"}})));
    // For this type an empty functional name is enough, provided that it has been set; with
    // nothing set the check fails as usual.
    EXPECT_FALSE(Check(InstanceOf("RFLQELLogicalPublication", {{"V_FunctionalName", ""}})));
    EXPECT_TRUE(Check(InstanceOf("RFLQELLogicalPublication")));
}

TEST_F(CheckProxyTest, FinalisationErrorsComeFirstAndWarningsLast)
{
    // A count of -1 is an error and a ratio of 2.0 only a warning; both come from the valuation.
    // Approved without a release is what the finalisation objects to.
    const auto part = InstanceOf("TestPart", {{"Name", "bolt"}, {"Count", -1}, {"Ratio", 2.0}, {"Approved", true}});
    const std::string negative = std::string("1|Count|") + kNegativeCount;
    const std::string high = std::string("0|Ratio|") + kHighRatio;

    EXPECT_THAT(EntriesOf(Check(part)), ElementsAre(negative, high));
    const auto found = Check(part, true);
    EXPECT_THAT(EntriesOf(found), ElementsAre(std::string("1|Released|") + kNotReleased, negative, high));
    // Findings of the logic hold even for a type that the part does not carry, unlike those on an
    // extension's mandatory attributes.
    EXPECT_TRUE(Concerns(*found, TypeNamed("TestCoating")));
    EXPECT_TRUE(found->GetNLSMessage().Contains(kNegativeCount));
    EXPECT_TRUE(found->GetSourceFile().EndsWith("ZYNPLMFrameServicesChecks.cpp"));

    ZYNListValZYNString warned, refused;
    ZYNListValZYNUnicodeString warnings, errors;
    EXPECT_EQ(Services::Check(part, warned, warnings, refused, errors), E_FAIL);
    EXPECT_THAT(warned, ElementsAre("Ratio"));
    EXPECT_THAT(errors, ElementsAre(kNegativeCount));
    // `refused` still holds the result of the previous call. That only "Released" is left shows
    // that the list is replaced and not extended.
    EXPECT_EQ(Services::Finalize(part, refused, errors), E_FAIL);
    EXPECT_THAT(refused, ElementsAre("Released"));
}

TEST_F(CheckProxyTest, LogicThatFailsWithoutListsIsAnErrorEvenBesideWarnings)
{
    const auto part = InstanceOf("TestPart", {{"Name", "bolt"}, {"Ratio", 2.0}});
    // Fail names no attribute, so the entry has an empty label. It must not be lost just because
    // the valuation does return a list.
    Logic("TestPart").finalization = [](ZYNPLMRuleRun& ioRun) { ioRun.Fail("No licence."); };
    EXPECT_THAT(EntriesOf(Check(part, true)), ElementsAre("1||No licence.", std::string("0|Ratio|") + kHighRatio));

    // Replaces the valuation that warned about the ratio, so the warning is gone and only the
    // failure remains.
    Logic("TestPart").valuation = [](ZYNPLMRuleRun& ioRun) { ioRun.Fail("No server."); };
    EXPECT_THAT(EntriesOf(Check(part)), ElementsAre("1||No server."));
}

TEST_F(CheckProxyTest, NeitherMissingLogicNorAnOldErrorIsAFinding)
{
    // Leaves an error behind before the check. Neither the status nor the collector may pick it
    // up.
    ZYNError::GetReturn(ZYNErrorType::Critical, MakePLMError(ZYNPLMErrorKey::kBusy));
    EXPECT_FALSE(Check(InstanceOf("TestInstance", {{"Label", "bolt.1"}}), true));
}

class InitializeTest : public WorldTest
{
protected:
    InitializeTest()
    {
        // The probe has a usage without a default, while the tool brings defaults for two
        // attributes. So a value that turns up on the probe shows that the tool's defaults were
        // applied.
        Define({.name = "Probe", .attributes = {{.name = "V_usage"}}});
        Define({.name = "Tool",
                .attributes = {{.name = "V_usage", .defaultValue = "Tooling"},
                               {.name = "V_discipline", .defaultValue = "Mechanics"}}});
        // Notes the operation and then the names of the parameters that were passed, in the fixed
        // order of the loop. A parameter that is missing leaves no trace in the text.
        Logic("Probe").initialization = [this](ZYNPLMRuleRun& ioRun) {
            ZYNUnicodeString occasion = ioRun.GetText("OperationId");
            for (const char* name : {"UserType", "CoupledRefUserType", "IdCloningString", "CopyFrom", "CoupledRef"})
                if (ioRun.GetParameter(name))
                    occasion += ZYNUnicodeString(" ") + name;
            _occasions.emplace_back(occasion);
        };
    }

    static void UseNewerRoute(bool iNewer) { Session().SetFact(ZYNSessionFact::kOlderCreation, !iNewer); }

    std::vector<std::string> _occasions;
};

TEST_F(InitializeTest, EachRouteTellsTheLogicOfItsOccasion)
{
    const auto probe = InstanceOf("Probe");
    const auto other = InstanceOf("Probe");
    // A number outside the named operations, to see how each route treats it.
    const auto unnamed = static_cast<InitOperation>(6);

    UseNewerRoute(true);
    EXPECT_EQ(Services::Initialize(probe, other, {}, "copy of "), S_OK);
    // The text for cloning is given here too, but it does not reach the logic, because the
    // operation is not a cloning.
    EXPECT_EQ(Services::Initialize(probe, {}, other, "Tool", "Tool", InitOperation::New, "copy of "), S_OK);
    // Succeeds on this route without running the logic, which is why only two occasions are noted
    // below.
    EXPECT_EQ(Services::Initialize(probe, {}, {}, unnamed, {}), S_OK);
    EXPECT_EQ(Services::Initialize({}, {}, other, InitOperation::New, {}), E_INVALIDARG);
    EXPECT_THAT(_occasions, ElementsAre("Cloning IdCloningString CopyFrom", "New CoupledRef"));
    EXPECT_FALSE(probe->GetValue("V_usage")->IsSet());

    _occasions.clear();
    UseNewerRoute(false);
    EXPECT_EQ(Services::Initialize(probe, {}, other, "Tool", "Tool", InitOperation::NewFrom, {}), S_OK);
    // Here the logic does run for the unnamed operation, with an empty identifier. This route also
    // passes both user types and puts the tool's defaults on the probe, even for the discipline,
    // which its type does not declare.
    EXPECT_EQ(Services::Initialize(probe, {}, {}, unnamed, {}), S_OK);
    EXPECT_EQ(Services::Initialize({}, {}, other, InitOperation::New, {}), E_INVALIDARG);
    EXPECT_THAT(_occasions, ElementsAre("NewFrom UserType CoupledRefUserType CoupledRef", ""));
    EXPECT_EQ(probe->GetValue("V_usage")->AsString(), "Tooling");
    EXPECT_EQ(probe->GetValue("V_discipline")->AsString(), "Mechanics");
}

using PropagateTest = WorldTest;

TEST_F(PropagateTest, RunsTheLogicOfTheTypeThatOwnsTheAttribute)
{
    std::vector<std::string> runs;
    // `type` is captured by value because the loop is over when the logic runs; `runs` outlives
    // the calls and can be a reference.
    for (const char* type : {"TestPart", "TestCoating"})
        Logic(type).propagation = [&runs, type](ZYNPLMRuleRun& ioRun) {
            // The inner brackets join the blank to a string object first, since two character
            // pointers cannot be added.
            runs.emplace_back(type + (" " + ioRun.GetText("PropagationMode")) + " " + ioRun.GetText("EditAttributeId"));
            // The failure must not show in the status: the calls below still return S_OK.
            ioRun.Fail("Not reported.");
        };
    const auto part = InstanceOf("TestPart");
    part->AddExtensionType(TypeNamed("TestCoating"));

    EXPECT_EQ(Services::Propagate(part), S_OK);
    EXPECT_EQ(Services::Propagate(part, false, {}, {}, TypeNamed("TestCoating")), S_OK);
    // A valuation needs the name of an attribute, and its owner decides whose logic runs: "Count"
    // belongs to the part and "Layers" to the coating. Without a name the call is refused before
    // any logic runs, so five calls leave four entries.
    EXPECT_EQ(Services::Propagate(part, true, {}, "Count"), S_OK);
    EXPECT_EQ(Services::Propagate(part, true, {}, "Layers"), S_OK);
    EXPECT_EQ(Services::Propagate(part, true), E_INVALIDARG);
    EXPECT_THAT(runs, ElementsAre("TestPart Edition ", "TestCoating Edition ", "TestPart Valuation Count",
                                  "TestCoating Valuation Layers"));
}

using SetContextTest = WorldTest;

TEST_F(SetContextTest, OnlyDimensionsAreBoundToTheComponent)
{
    const auto bolt = Navigate(CreatePart("bolt"));
    const auto part = InstanceOf("TestPart");

    EXPECT_EQ(Services::SetContext(bolt.Get(), part), S_OK);
    // Length is a dimension and gets the component as its context; Ratio is a plain real and stays
    // without one.
    EXPECT_TRUE(bolt->IsEqual(part->GetValue("Length")->GetContext().Get()));
    EXPECT_FALSE(part->GetValue("Ratio")->GetContext());
}

class CollectorTest : public ApplicationTest
{
protected:
    static ZYNIInstance_var Named(const ZYNUnicodeString& iName)
    {
        ZYNIInstance_var part = InstanceOf("TestPart");
        // The reports take the object's name from this internal attribute, so the part needs no
        // stored name.
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kDisplayName, iName, part);
        return part;
    }

    const ZYNPLMMngtBLCheckError_var _collector = Make<Collector>("CheckError", kCheckCatalog);
};

TEST_F(CollectorTest, ReportNamesTheObjectOnceItIsKnown)
{
    EXPECT_EQ(_collector->GetReport(), "");
    _collector->AddError(Collector::kError, {}, "Refused.");
    _collector->AddError(Collector::kError, "Notes\n", "Too long.");
    // The name appears only in entries added from here on; the two before keep the wording that
    // they had. The line break in the label "Notes\n" is dropped, and a missing reason leaves no
    // colon behind.
    _collector->SetInstance(Named("bolt"));
    _collector->AddError(Collector::kWarning, "Ratio", "High.");
    _collector->AddError(Collector::kError, "Name", {});

    EXPECT_EQ(_collector->GetReport(), "Refused.\n" + kRule + "\nError in Notes\nToo long.\n" + kRule +
                                           "\nWarning about Ratio of bolt : High.\n" + kRule +
                                           "\nError in Name of bolt\n");
    EXPECT_EQ(EntriesOf(As<Collector>(_collector->CloneSelf())), EntriesOf(_collector));
}

TEST_F(CollectorTest, AReasonTakesAColonOnlyAfterMoreThanOneCharacter)
{
    // Without the catalog's words, the report begins with the label itself.
    const TemporaryFolder folder;
    folder.Write("resources/catalogs/ZYNPLMCheckProxyMsg.msg", "# no words\n");
    // The path has to point at the empty catalog before the collector looks up its words.
    const ScopedVariable installation{"ZYNInstallPath", folder.Path().CStr()};

    using Case = std::pair<const char*, std::string>;
    // "X" and "XY" lie on either side of the limit.
    for (const auto& [label, report] : {Case{"X", "XHigh.\n"}, {"XY", "XY : High.\n"}, {"", "High.\n"}}) {
        const auto collector = Make<Collector>("CheckError", kCheckCatalog);
        collector->AddError(Collector::kError, label, "High.");
        EXPECT_EQ(collector->GetReport(), report) << label;
    }
}

TEST_F(CollectorTest, EveryCodeButTheWarningsIsAnError)
{
    // 2 and -1 have no name of their own and must still count as errors in both HasError and the
    // report.
    for (const int code : {Collector::kWarning, Collector::kError, 2, -1}) {
        const auto collector = Make<Collector>("CheckError", kCheckCatalog);
        collector->AddError(code, "Count", "Negative.");
        EXPECT_EQ(collector->HasError(), code != Collector::kWarning) << code;
        EXPECT_EQ(collector->HasError(), collector->GetReport().StartsWith("Error in")) << code;
    }
}

TEST_F(CollectorTest, ReportCountsWhatComesAfterTheEighthEntry)
{
    constexpr int kError = Collector::kError;
    constexpr int kWarning = Collector::kWarning;
    // The report shows the errors among the first eight entries, and counts those that follow.
    for (const int code :
         {kError, kWarning, kWarning, kWarning, kWarning, kWarning, kWarning, kError, kError, kWarning, kWarning})
        _collector->AddError(code, {}, code == kError ? "E" : "W");

    ZYNUnicodeString text;
    // Eleven entries: errors stand at 1, 8 and 9. The first two are shown, and the last three
    // entries are counted as one error and two warnings. The six warnings among the first eight
    // are neither shown nor counted.
    EXPECT_EQ(_collector->Format(text, Collector::FormatMode::ErrorsOnly), S_OK);
    EXPECT_EQ(text, "E\n" + kRule + "\nE\n" + kRule + "\n1 more error(s)\n" + kRule + "\n2 more warning(s)");
}

TEST_F(CollectorTest, PanelGetsARowForEachEntry)
{
    // Without entries there is nothing to show, which S_FALSE tells apart from a panel that was
    // opened.
    EXPECT_EQ(_collector->DisplayErrors(ZYNDlgStyle::None), S_FALSE);
    EXPECT_THAT(ShownErrors(), IsEmpty());

    _collector->SetInstance(Named("bolt"));
    _collector->AddError(Collector::kError, "Count", "Negative.");
    _collector->AddError(Collector::kWarning, "Ratio", "High.");
    const auto merged = Make<Collector>("Error", kCheckCatalog);
    // `merged` has no object of its own, so the name "bolt" in its rows has to come along with the
    // entries.
    merged->AddError(_collector.Get());

    EXPECT_EQ(merged->DisplayErrors(ZYNDlgStyle::None), S_OK);
    RunUntilIdle();
    EXPECT_THAT(ShownErrors(), ElementsAre("bolt: The attributes need attention. Count\nNegative.",
                                           "Warning: bolt: The attributes need attention. Ratio\nHigh."));
    SaveScreenshot(Find("PLMLockErrorPanel"), "check-errors");
}

} // namespace
