#pragma once
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Reading a JSON number into a C++ number of a narrower type. nlohmann converts with a plain cast:
// a float beyond an integer's range is undefined behaviour, a too-large integer wraps round, a
// double beyond a float's range becomes infinite. Files come from disk and may hold anything, so
// here a number outside the target's range is brought to the target's nearest end instead, and
// logged: the record still loads and its own checks see a value of the right type.
class JsonNumber {
  public:
    template <class T, class BasicJsonType>
    static T As(const BasicJsonType& j, std::string_view key) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (j.is_number_float()) return Clamped<T>(j.template get<double>(), key);
            if (j.is_number_unsigned()) return Clamped<T>(j.template get<unsigned long long>(), key);
            if (j.is_number_integer()) return Clamped<T>(j.template get<long long>(), key);
        }
        return j.template get<T>();  // the wrong type still throws nlohmann's type_error
    }

    // As() for a number or a list of numbers; any other type is read as nlohmann reads it.
    template <class T, class BasicJsonType>
    static void ReadInto(const BasicJsonType& j, T& out, std::string_view key) {
        if constexpr (IsNumberList<T>::value) {
            if (!j.is_array()) {
                j.get_to(out);  // throws nlohmann's type_error
                return;
            }
            T list;
            list.reserve(j.size());
            for (const auto& element : j) list.push_back(As<typename T::value_type>(element, key));
            out = std::move(list);
        } else {
            out = As<T>(j, key);
        }
    }

  private:
    template <class T>
    struct IsNumberList : std::false_type {};
    template <class E, class A>
    struct IsNumberList<std::vector<E, A>>
        : std::bool_constant<std::is_arithmetic_v<E> && !std::is_same_v<E, bool>> {};

    template <class T, class N>
    static T Clamped(N number, std::string_view key) {
        using Limits = std::numeric_limits<T>;
        // Comparisons in long double hold every value of either side exactly enough to decide.
        const long double wide = static_cast<long double>(number);
        if (wide < static_cast<long double>(Limits::lowest()))
            return ReportClamped(key, wide, Limits::lowest());
        if (wide > static_cast<long double>(Limits::max())) return ReportClamped(key, wide, Limits::max());
        return static_cast<T>(number);
    }

    template <class T>
    static T ReportClamped(std::string_view key, long double found, T used) {
        Report(key, static_cast<double>(found), static_cast<double>(used));
        return used;
    }
    static void Report(std::string_view key, double found, double used);
};

}  // namespace engine
