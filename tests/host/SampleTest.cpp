/*
 * Checks the rules and the data of the sample world by calling the rules directly, without going
 * through a panel or a sheet. Tests change volatile copies, let propagation derive values such as
 * the mass, and then ask the valuation and finalize checks for a verdict. Propagation has to run
 * after a change and before the check, because the check judges the derived values as it finds
 * them.
 */
#include "tests/host/HostFixture.h"

#include "platform/knowledge/Factories.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Works on a copy, extensions included, so that a test can set contents freely while the stored
// object keeps its own.
ZYNIInstance_var CopyOf(std::string_view iId)
{
    const ZYNIInstance_var object = World::Navigate(iId);
    return object->CreateVolatileCopy({}, /*iWithExtensions=*/true);
}

ZYNIInstance_var Context()
{
    return ZYNBRExecutionServices::CreateContext("BRContext", "New", {});
}

void Propagate(const ZYNIInstance_var& iObject)
{
    // A fatal assertion leaves only this helper, so the calling test goes on after a failure here.
    ASSERT_EQ(PLMIBLAttributesPropagation().Propagate(Context(), iObject, {}), S_OK);
}

// Reads the error left behind by the call that returned iStatus, so no other call that reports
// errors should come between.
ZYNHandle<PLMBLAttributesValuationError> FindingsOf(ZYNStatus iStatus)
{
    return As<PLMBLAttributesValuationError>(ZYNError::ZYNGetLastError(iStatus));
}

} // namespace

TEST_F(HostTest, EverySampleObjectIsValidAndShowingItChangesNothing)
{
    Start();
    for (const ZYNString& id : ZYNListValZYNString(World::Session().GetStore().ListObjects().value)) {
        SCOPED_TRACE(id);
        const ZYNIInstance_var object = CopyOf(id);
        Propagate(object);
        // The stored derived values must already be what the rules give; otherwise merely showing
        // an object would look like an edit.
        EXPECT_EQ(ZYNPLMSession::Describe(*object).values, ZYNPLMSession::Describe(*CopyOf(id)).values);
        EXPECT_EQ(PLMIBLAttributesValuation().Check(object), S_OK);
        EXPECT_EQ(PLMIBLAttributesFinalize().Finalize(object), S_OK);

        // An editor would give an unset enumeration its first value.
        for (const ZYNAttributeInfos& attribute : object->ListAttributes()) {
            const bool needed =
                attribute.IsMandatory() || attribute.Type()->GetValueKind() == ZYNValueKind::Enumeration;
            EXPECT_TRUE(!needed || object->GetValue(attribute.Name())->IsSet()) << attribute.Name();
        }
    }
}

TEST_F(HostTest, TheSampleRulesDeriveCheckAndNumber)
{
    Start();
    const ZYNIInstance_var pawl = CopyOf("pawl");
    pawl->SetContent("Volume", "100 cm3");
    Propagate(pawl);
    EXPECT_EQ(pawl->GetValue("Mass")->Show(), "0.785 kg");

    pawl->SetContent("Volume", "-1 cm3");
    pawl->SetContent("SafetyFactor", 1.2);
    Propagate(pawl);
    EXPECT_FALSE(pawl->GetValue("Mass")->IsSet());
    // One check reports both kinds: the negative volume is an error on Volume, not on the unset
    // Mass, and the factor 1.2, below 1.5, is only a warning.
    const auto findings = FindingsOf(PLMIBLAttributesValuation().Check(pawl));
    EXPECT_THAT(findings->GetErrors().attributes, ElementsAre("Volume"));
    EXPECT_THAT(findings->GetWarnings().messages, ElementsAre("A safety factor below 1.5 needs a stress report."));

    pawl->SetContent("Purchased", true);
    // A supplier of blanks counts as none, which a purchased part may not have.
    pawl->SetContent("Supplier", " ");
    EXPECT_THAT(FindingsOf(PLMIBLAttributesFinalize().Finalize(pawl))->GetErrors().attributes, ElementsAre("Supplier"));

    const auto createNumbered = [] {
        const auto fresh = Make<ZYNIInstance>(World::TypeNamed("Fastener"));
        PLMIBLIdentificationInitialization().Initialize(Context(), fresh);
        return World::Stored(World::Create(ZYNPLMSession::Describe(*fresh)), "PartNumber");
    };
    // The two calls may run in either order; it matters only that the numbers differ.
    EXPECT_NE(createNumbered(), createNumbered());
}

TEST_F(HostTest, AMassThatCannotBeDerivedIsAnErrorAndNoOldMassStays)
{
    Start();
    const ZYNIInstance_var pawl = CopyOf("pawl");
    pawl->SetContent("Volume", "1e299 m3");
    Propagate(pawl);
    // The volume is kept as entered and only the mass is emptied, so the error falls on Mass here.
    EXPECT_EQ(pawl->GetValue("Volume")->Content(), ZYNDatum(1e299));
    EXPECT_FALSE(pawl->GetValue("Mass")->IsSet());
    const auto findings = FindingsOf(PLMIBLAttributesValuation().Check(pawl));
    ASSERT_TRUE(findings);
    EXPECT_THAT(findings->GetErrors().attributes, ElementsAre("Mass"));
    EXPECT_THAT(findings->GetErrors().messages, ElementsAre("This volume and density give a mass too large to keep."));

    // Without a volume there is no mass either, and that is no error.
    pawl->SetContent("Volume", {});
    Propagate(pawl);
    EXPECT_FALSE(pawl->GetValue("Mass")->IsSet());
    EXPECT_EQ(PLMIBLAttributesValuation().Check(pawl), S_OK);
}
