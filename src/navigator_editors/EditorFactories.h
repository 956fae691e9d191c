/*
 * Makes property editors by name, with one factory class for each editor class. The base class
 * keeps the editor's class name and a function that creates it, both fixed at construction. The
 * macro derives a factory that adds its own interface, and leaves its constructor to the source
 * file, where the editor is named. Declaring a factory therefore does not need the editor's
 * header.
 */
#pragma once

#include "core/Export.h"
#include "interfaces/EditorFactoryInterfaces.h"

#include <type_traits>

/// The factory of one class of editors.
class ZYN_EXPORT ZYNImmEditorFactory : public ZYNEditorFactory
{
    ZYN_DECLARE_CLASS(ZYNImmEditorFactory, ZYNEditorFactory);

    /// For the editor's class name alone, to the letter.
    bool Support(const ZYNUnicodeString& iName) const override;
    /// A new editor, if the name is one of its classes or interfaces.
    ZYNBaseUnknown* Create(const ZYNUnicodeString& iName) const override;

protected:
    // The tag is there because the template argument of a constructor cannot be written out, only
    // deduced: from std::type_identity<ZYNImmQELPreviewProperties>() Editor becomes that class,
    // and no editor is made yet. The lambda must capture nothing, or it would no longer convert to
    // the plain function pointer.
    template <class Editor>
    explicit ZYNImmEditorFactory(std::type_identity<Editor>)
        : _editorClass(Editor::ClassName()), _makeEditor([]() -> ZYNBaseUnknown_var { return Make<Editor>(); })
    {}

private:
    // Only the pointer is kept, so the text that ClassName() returns has to outlive the factory
    // and its copies.
    const char* _editorClass;
    // Makes another editor at each call; the factory keeps no hold on it.
    ZYNBaseUnknown_var (*_makeEditor)();
};

/// Declares an exported factory. Its constructor names the editor.
#define ZYN_DECLARE_EDITOR_FACTORY(Factory, FactoryInterface)                                                          \
    class ZYN_EXPORT Factory : public ZYNImmEditorFactory, public FactoryInterface                                     \
    {                                                                                                                  \
        ZYN_DECLARE_CLASS(Factory, ZYNImmEditorFactory);                                                               \
        using Interface = FactoryInterface;                                                                            \
                                                                                                                       \
        Factory();                                                                                                     \
        static ZYNBaseUnknown* CreateItself()                                                                          \
        {                                                                                                              \
            return new Factory;                                                                                        \
        }                                                                                                              \
                                                                                                                       \
    protected:                                                                                                         \
        Factory(const Factory&) = default;                                                                             \
        Factory& operator=(const Factory&) = default;                                                                  \
    }

// A further factory takes a line here and a constructor in the source file that passes the
// editor's tag.
ZYN_DECLARE_EDITOR_FACTORY(ZYNImmInstancePropertiesEditorFactory, ZYNIImmInstancePropertiesEditorFactory);
ZYN_DECLARE_EDITOR_FACTORY(ZYNImmReferencePropertiesEditorFactory, ZYNIImmReferencePropertiesEditorFactory);
ZYN_DECLARE_EDITOR_FACTORY(ZYNImmQELInstancePropertiesFactory, ZYNIImmQELInstancePropFac);
ZYN_DECLARE_EDITOR_FACTORY(ZYNQELNavPropertiesEditorFactory, ZYNIQELNavPropertiesEditorFactory);
ZYN_DECLARE_EDITOR_FACTORY(ZYNImmQELVersionPropertiesFactory, ZYNIImmQELVersionPropFac);
ZYN_DECLARE_EDITOR_FACTORY(ZYNImmQELPreviewPropertiesFactory, ZYNIImmQELPreviewPropFac);
