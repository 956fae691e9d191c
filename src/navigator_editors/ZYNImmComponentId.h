#pragma once

#include "core/ZYNPLMMetaDataFrameModel.h"

#include "platform/plm/Component.h"

/// Turns a navigator object into the models that the classic attribute frame shows and commits.
class ZYNImmComponentId
{
public:
    /// One extension of an object.
    struct Extension
    {
        /// "modeler::type"
        ZYNString name;
        ZYNUnicodeString label;
        ZYNPLMMetaDataFrameModel_var model;
        ZYNIPLMComponent_var component;
    };

    ZYNImmComponentId() = delete;

    /// Reads the object once, for a model of its own attributes in that mode and one for each of its extensions.
    /// A read that fails leaves its error as the last one.
    static ZYNStatus BuildFrameModels(const ZYNIPLMComponent_var& iComponent, ZYNPLMLookUp iMode,
                                      ZYNList<Extension>& ioExtensions, ZYNPLMMetaDataFrameModel_var& oMainModel,
                                      ZYNPLMCEStamp& oStamp);

    /// Gives the label of the type "modeler::type", and appends its attributes in that mode. Fails for another form
    /// of name, and when the modeler has no such type.
    static ZYNStatus DescribeExtension(const ZYNString& iName, ZYNPLMLookUp iMode, ZYNUnicodeString& oLabel,
                                       ZYNListValZYNString& ioIds, ZYNListValZYNUnicodeString& ioLabels,
                                       ZYNList<ZYNPLMAttributeType>& ioTypes);
};
