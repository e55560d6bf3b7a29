/*
 * Gives names to the error numbers that are raised and compared, so that each value is written in
 * one place. The namespace is open to other headers: NestingGuard.h adds OutOfStackSpace to it.
 */
#pragma once

namespace vesk::ErrNo {

// Runtime error numbers the windows and the dispatcher rely on.
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int TypeMismatch = 13;
// Not the same as FileNotFound, 3024, in the database group; a test against one does not match the
// other.
inline constexpr int RuntimeFileNotFound = 53;
inline constexpr int DllLoadError = 48;
// FileWriteError carries this number whatever its cause.
inline constexpr int PathFileAccessError = 75;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int MemberNotSupported = 438;
inline constexpr int InvalidPicture = 481;

// Database error numbers (Jet and ADO).
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int FileInUse = 3045;
inline constexpr int CannotOpenFile = 3051;
inline constexpr int TableNotFound = 3078;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int RecordDeleted = 3167;
inline constexpr int RelatedRecordRequired = 3201;
inline constexpr int RecordLocked = 3260;
inline constexpr int FieldNotFound = 3265;
inline constexpr int ValueRequired = 3314;
inline constexpr int UnrecognizedFormat = 3343;
// The list is not in strict numeric order, so search all of it before adding a number.
inline constexpr int NotUpdatable = 3251;
inline constexpr int ObjectClosed = 3704;
inline constexpr int ProviderError = -2147467259;

} // namespace vesk::ErrNo
