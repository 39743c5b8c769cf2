/*
 * Refreshes a class-sourced list at each read; the returned reference shows the latest result, not
 * a snapshot.
 */
#include "framework/settings/field_attributes.h"

namespace framework {

const EnumAttribute::List& EnumAttribute::ListForEnum() {
    if (_listSourceClass)
        _listForEnum = _callMethod ? _callMethod(_listSourceMethod) : _listSourceClass();
    return _listForEnum;
}

} // namespace framework
