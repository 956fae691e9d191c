#pragma once

#include "platform/knowledge/Parameter.h"
#include "platform/plm/Metadata.h"

/// What an older row does with the texts that its attribute proposes.
struct ProposalRules
{
    /// Authorized texts become the parameter's choices even when they have labels.
    bool restrictsToLabelled;
    /// Help values, where they become its choices at all, take the place of those that it has.
    bool replacesChoices;
    /// The number of a proposed text is turned into that text,
    bool writes;
    /// and an empty text into the first one.
    bool fillsEmpty;
};

/// Gives the parameter of an older row the attribute's authorized values as its choices; with "DisableFixA0632889",
/// its help values too. A number keeps its value, or its lack of one.
void ProposeValues(ZYNPLMAttribute& iAttribute, ZYNIQynParm& ioValue, const ProposalRules& iRules);
