#pragma once

#include "data/access/ValueType.h"

// Positions in the strip of node images. They are plain numbers because a configuration may name any other.
namespace gorq::image {

inline constexpr int kNone = -1;
inline constexpr int kMore = 0;
inline constexpr int kInt32 = 1;
inline constexpr int kInt64 = 2;
inline constexpr int kReal32 = 3;
inline constexpr int kReal64 = 4;
inline constexpr int kString = 5;
inline constexpr int kByte = 6;
inline constexpr int kTime = 7;
inline constexpr int kBlob = 9;
inline constexpr int kInstance = 10;
inline constexpr int kReference = 12;
inline constexpr int kUnknown = 13;
inline constexpr int kEntity = 14;
inline constexpr int kInt16 = 15;
inline constexpr int kRoot = 31;

}  // namespace gorq::image

namespace gorq {

// The image of a value type or node kind.
constexpr int GetKindImage(NodeKind kind) {
    switch (kind) {
        case ValueType::Byte:
            return image::kByte;
        case ValueType::Int16:
            return image::kInt16;
        case ValueType::Int32:
            return image::kInt32;
        case ValueType::Int64:
            return image::kInt64;
        case ValueType::Real32:
            return image::kReal32;
        case ValueType::Real64:
            return image::kReal64;
        case ValueType::Time:
            return image::kTime;
        case ValueType::String:
            return image::kString;
        case ValueType::Reference:
            return image::kReference;
        case ValueType::Blob:
            return image::kBlob;
        case NodeKind::Entity:
            return image::kEntity;
        case NodeKind::Instance:
            return image::kInstance;
        case NodeKind::More:
            return image::kMore;
        case NodeKind::Root:
            return image::kRoot;
        default:
            return image::kUnknown;
    }
}

}  // namespace gorq
