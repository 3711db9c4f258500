// One typed value bound to one key of the stored settings.
#pragma once

#include "engine/core/Event.h"
#include "engine/storage/Settings.h"
#include "util/Log.h"
#include "util/StoredForm.h"

#include <stdexcept>

namespace KorvelithGo {

/// Specialise it for an enumeration that is stored: its `className` in the stored form, and the `count` of its members.
template <class Enum>
struct StoredEnum;

/// T is bool, int32_t, int64_t, float, std::string or a StoredEnum.
template <class T>
class SavableValue {
public:
    /// Reads the store, this once. The default is stored when the key is absent, or its value damaged.
    SavableValue(std::string playerPrefsPath, const T& defaultValue)
        : _playerPrefsPath(std::move(playerPrefsPath)), _value(defaultValue), _prevValue(defaultValue) {
        if (_playerPrefsPath.empty()) throw std::invalid_argument("empty playerPrefsPath in savebleValue");
        LoadFromPrefs();
    }

    const T& Value() const { return _value; }
    const T& PrevValue() const { return _prevValue; }

    /// Stores and notifies even when the value is the same.
    void SetValue(T value) {
        _prevValue = std::exchange(_value, std::move(value));
        SaveToPrefs();
        OnChanged.Invoke();
    }

    engine::Event<> OnChanged;

private:
    void LoadFromPrefs() {
        if (engine::Settings::HasKey(_playerPrefsPath)) {
            if (std::optional<T> stored = Decode(engine::Settings::GetString(_playerPrefsPath))) {
                _value = std::move(*stored);
                return;
            }
            Log::w("The stored value of " + _playerPrefsPath + " is damaged, and goes back to its default");
        }
        SaveToPrefs();
    }

    void SaveToPrefs() const {
        if constexpr (std::is_enum_v<T>)
            engine::Settings::SetString(_playerPrefsPath,
                                        StoredForm::EncodeEnum(StoredEnum<T>::className, int(_value)));
        else
            engine::Settings::SetString(_playerPrefsPath, StoredForm::Encode(_value));
    }

    static std::optional<T> Decode(std::string_view text) {
        if constexpr (std::is_enum_v<T>) {
            const int ordinal = StoredForm::DecodeEnum(StoredEnum<T>::className, text).value_or(-1);
            return ordinal >= 0 && ordinal < StoredEnum<T>::count ? std::optional(T(ordinal)) : std::nullopt;
        } else {
            return StoredForm::Decode<T>(text);
        }
    }

    std::string _playerPrefsPath;
    T _value;
    T _prevValue;
};

} // namespace KorvelithGo
