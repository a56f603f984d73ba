#pragma once

#include "datatables/reader/CellConversion.h"
#include "datatables/reader/CsvRow.h"
#include "datatables/reader/MemberInfo.h"
#include "datatables/reader/NestedBlueprintAttribute.h"

#include "engine/core/Exceptions.h"
#include "engine/types/TypeKey.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace datatables::CsvHelper {

// The cell of the named column, or empty text when the column is missing or ambiguous; the
// failure goes to the engine log as "GetField - <name>:<error>".
std::string_view GetField(const CsvRow& row, std::string_view name);

// The column's index; KeyNotFoundException when it is missing, InvalidOperationException when
// the header names it twice.
std::size_t GetFieldIndex(const CsvRow& row, std::string_view name);

// The cell of the named column converted to T; a missing column or a failed conversion throws.
template <class T>
T GetField(const CsvRow& row, std::string_view name) {
    return ConvertCell<T>(row.Cell(GetFieldIndex(row, name)));
}

// The cell at a column index converted to T.
template <class T>
T GetField(const CsvRow& row, std::size_t index) {
    return ConvertCell<T>(row.Cell(index));
}

// The public members of T (its Boost.Describe description, base members first, declaration
// order), one MemberInfo each, built anew at every call.
template <class T>
std::vector<MemberInfo<T>> GetAllFieldAndProperties() {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    using Own = boost::describe::describe_members<T, boost::describe::mod_public>;
    std::vector<MemberInfo<T>> members;
    boost::mp11::mp_for_each<Members>([&](auto descriptor) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*descriptor.pointer)>;
        constexpr auto pointer = descriptor.pointer;
        MemberInfo<T> info;
        info.MemberName = descriptor.name;
        info.MemberType = engine::TypeKey::Of<M>();
        bool own = false;
        boost::mp11::mp_for_each<Own>([&](auto ownDescriptor) {
            if (std::string_view(ownDescriptor.name) == descriptor.name) own = true;
        });
        info.IsNestedBlueprint = own && IsNestedBlueprintMember<T>(descriptor.name);
        info.GetValue = [](const T& record) { return std::any(record.*pointer); };
        info.SetValue = [](T& record, std::any value) { record.*pointer = std::any_cast<M>(std::move(value)); };
        info.SetFromCell = [](T& record, std::string_view cell) {
            if constexpr (IsConvertibleCell<M>) {
                record.*pointer = ConvertCell<M>(cell);
            } else {
                throw engine::NotSupportedException("No cell conversion for " + engine::TypeKey::Of<M>().Name() + ".");
            }
        };
        members.push_back(std::move(info));
    });
    return members;
}

} // namespace datatables::CsvHelper
