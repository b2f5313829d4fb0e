#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/ole/Bstr.h"
#include "kit/ole/ComError.h"
#include "kit/ole/Variant.h"

// The members that an object offers through IDispatch. Their types come from the handlers' signatures:
//
//     static const kit::DispatchTable table = {
//         kit::Method(1, L"Rename", &Shape::Rename),
//         kit::Method(2, L"Area", [](Shape& self, kit::VariantRef area) { area.Set(kit::Variant(4)); }),
//         kit::Property(3, L"Visible", &Shape::IsVisible, &Shape::SetVisible),
//         kit::DualProperty(4, L"Name", &Shape::get_Name, &Shape::put_Name),
//     };
//
// A handler is a member function, or a lambda that takes the object first. Its parameters are of the types
// that ValueOf knows, VariantRef, or std::optional for those that may be left out. It returns nothing,
// something that makes a Variant, a ComPtr or an Scode; what it throws becomes the HRESULT of Invoke.

namespace kit {

// The base of every class that a table's handlers belong to.
class DispatchTarget {
protected:
    DispatchTarget() = default;
    ~DispatchTarget() = default;
};

// A result that reaches the caller as a value (VT_ERROR) and does not fail the call.
struct Scode {
    HRESULT code;
};

// A parameter through which a handler gives a value back; the caller passes a VARIANT or a long by reference.
class VariantRef {
public:
    explicit VariantRef(const VARIANT& reference) : target_(&reference) {}
    void Set(Variant value) const;

private:
    const VARIANT* target_;
};

// The arguments of one call, first to last.
class DispatchArguments {
public:
    // The position of an argument that cannot be coerced is written to `faulty`, when that is not null.
    DispatchArguments(const DISPPARAMS& parameters, UINT* faulty)
        : parameters_(parameters), faulty_(faulty) {}

    // All of them, coerced. Throws DISP_E_BADPARAMCOUNT when their number does not fit.
    template <class... Types>
    std::tuple<Types...> As() const {
        if (parameters_.cArgs > sizeof...(Types)) throw ComError(DISP_E_BADPARAMCOUNT);
        if (parameters_.cArgs < (0U + ... + kIsRequired<Types>)) throw ComError(DISP_E_BADPARAMCOUNT);
        return TakeAll<Types...>(std::make_integer_sequence<UINT, sizeof...(Types)>());
    }

private:
    template <class T>
    static constexpr bool kIsRequired = !requires(T value) {
        value.has_value();
    };

    template <class... Types, UINT... Indexes>
    std::tuple<Types...> TakeAll(std::integer_sequence<UINT, Indexes...> /*indexes*/) const {
        return std::tuple<Types...>{Take<Types>(Indexes)...};
    }

    template <class T>
    T Take(UINT index) const {
        if constexpr (!kIsRequired<T>) {
            return IsMissing(index) ? T() : T(Take<typename T::value_type>(index));
        } else {
            try {
                if (IsMissing(index)) throw ComError(DISP_E_PARAMNOTOPTIONAL);
                if constexpr (std::is_same_v<T, VariantRef>) {
                    return ReferenceAt(index);
                } else {
                    return ValueOf<T>(At(index));
                }
            } catch (const ComError&) {
                if (faulty_) *faulty_ = Position(index);
                throw;
            }
        }
    }

    UINT Position(UINT index) const { return parameters_.cArgs - 1 - index; }
    const VARIANT& At(UINT index) const { return parameters_.rgvarg[Position(index)]; }
    bool IsMissing(UINT index) const;
    VariantRef ReferenceAt(UINT index) const;

    const DISPPARAMS& parameters_;
    UINT* faulty_;
};

struct DispatchMember {
    using Handler = std::function<Variant(DispatchTarget&, const DispatchArguments&)>;

    DISPID id;
    const wchar_t* name;
    Handler call;  // A method, or a property's getter.
    Handler put;
};

// Two members may share an id to give it a second name; the first one handles the calls.
class DispatchTable {
public:
    DispatchTable(std::initializer_list<DispatchMember> members) : members_(members) {}

    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const;
    // Throws what the handler throws.
    HRESULT Invoke(DispatchTarget& target, DISPID id, WORD flags, const DISPPARAMS& parameters,
                   VARIANT* result, UINT* faultyArgument) const;

private:
    std::vector<DispatchMember> members_;
};

namespace detail {

template <class T>
Variant ToVariant(const T& value) {
    return Variant(value);
}

template <class Interface>
Variant ToVariant(const ComPtr<Interface>& object) {
    using Base = std::conditional_t<std::is_base_of_v<IDispatch, Interface>, IDispatch, IUnknown>;
    return Variant(static_cast<Base*>(object.Get()));
}

Variant ToVariant(Scode value);

template <class Result, class Self, class... Parameters, class Function>
DispatchMember::Handler BindAs(Function function) {
    return [function](DispatchTarget& target, const DispatchArguments& arguments) {
        const auto call = [&](auto&&... values) {
            return std::invoke(function, static_cast<Self&>(target), std::move(values)...);
        };
        if constexpr (std::is_void_v<Result>) {
            std::apply(call, arguments.As<std::decay_t<Parameters>...>());
            return Variant();
        } else {
            return ToVariant(std::apply(call, arguments.As<std::decay_t<Parameters>...>()));
        }
    };
}

template <class Result, class Self, class... Parameters>
DispatchMember::Handler Bind(Result (Self::*function)(Parameters...)) {
    return BindAs<Result, Self, Parameters...>(function);
}

template <class Result, class Self, class... Parameters>
DispatchMember::Handler Bind(Result (Self::*function)(Parameters...) const) {
    return BindAs<Result, Self, Parameters...>(function);
}

template <class Lambda, class Result, class Self, class... Parameters>
DispatchMember::Handler BindLambda(Lambda lambda,
                                   Result (Lambda::* /*signature*/)(Self&, Parameters...) const) {
    return BindAs<Result, Self, Parameters...>(std::move(lambda));
}

template <class Lambda>
DispatchMember::Handler Bind(Lambda lambda) {
    return BindLambda(std::move(lambda), &Lambda::operator());
}

// How a value of a dual interface is owned on the late-bound side.
template <class T>
struct DualValue {
    using Owner = std::conditional_t<std::is_enum_v<T>, long, T>;
    static Owner Adopt(T value) { return value; }
    static T Lend(Owner value) { return static_cast<T>(value); }
};

template <>
struct DualValue<BSTR> {
    using Owner = std::wstring;
    static Owner Adopt(BSTR value) {
        Bstr text;
        *text.Receive() = value;
        return text.Text();
    }
    static Bstr Lend(const Owner& value) { return Bstr(value); }
};

template <class Interface>
struct DualValue<Interface*> {
    using Owner = ComPtr<IUnknown>;
    static ComPtr<Interface> Adopt(Interface* value) { return kit::Adopt(value); }
    static ComPtr<Interface> Lend(const Owner& value) {
        auto object = Query<Interface>(value.Get());
        if (value && !object) throw ComError(DISP_E_TYPEMISMATCH);
        return object;
    }
};

template <class Self, class T>
auto CallGetter(Self& self, HRESULT (Self::*get)(T*)) {
    T value{};
    ThrowIfFailed((self.*get)(&value));
    return DualValue<T>::Adopt(value);
}

template <class Self, class T>
void CallSetter(Self& self, HRESULT (Self::*put)(T), const typename DualValue<T>::Owner& value) {
    if constexpr (std::is_pointer_v<T>) {
        ThrowIfFailed((self.*put)(DualValue<T>::Lend(value).Get()));
    } else {
        ThrowIfFailed((self.*put)(DualValue<T>::Lend(value)));
    }
}

}  // namespace detail

template <class Handler>
DispatchMember Method(DISPID id, const wchar_t* name, Handler handler) {
    return {id, name, detail::Bind(handler), nullptr};
}

template <class Getter>
DispatchMember Property(DISPID id, const wchar_t* name, Getter get) {
    return Method(id, name, get);
}

template <class Getter, class Setter>
DispatchMember Property(DISPID id, const wchar_t* name, Getter get, Setter put) {
    return {id, name, detail::Bind(get), detail::Bind(put)};
}

// A property that is served by the accessors of the object's dual interface.
template <class Self, class T>
DispatchMember DualProperty(DISPID id, const wchar_t* name, HRESULT (Self::*get)(T*)) {
    return Property(id, name, [get](Self& self) { return detail::CallGetter(self, get); });
}

template <class Self, class T>
DispatchMember DualProperty(DISPID id, const wchar_t* name, HRESULT (Self::*get)(T*),
                            HRESULT (Self::*put)(T)) {
    using Owner = typename detail::DualValue<T>::Owner;
    return Property(
        id, name, [get](Self& self) { return detail::CallGetter(self, get); },
        [put](Self& self, const Owner& value) { detail::CallSetter(self, put, value); });
}

// The same for a flag, which is a long in the dual interface and a boolean here.
template <class Self>
DispatchMember DualFlag(DISPID id, const wchar_t* name, HRESULT (Self::*get)(long*),
                        HRESULT (Self::*put)(long)) {
    return Property(
        id, name, [get](Self& self) { return detail::CallGetter(self, get) != 0; },
        [put](Self& self, bool value) { detail::CallSetter(self, put, value); });
}

}  // namespace kit
