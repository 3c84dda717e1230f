#!/usr/bin/env bash
# Builds everything (program, tests, benchmarks), fuzzes the RTF reader, the
# picture decoder and the data file's round trip for a bounded number of
# runs, then runs every test headless, among them every benchmark through
# each of its cases once.
# HF_JOBS limits the jobs of every build and of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cmake --build build --parallel "${HF_JOBS:-$(nproc)}" --target hf_header_check

# The RTF reader under libFuzzer with AddressSanitizer, seeded from the
# fixtures. Only the fuzz target is built, with clang, in its own folder. A
# crash, a hang or a failed check stops the script with the fuzzer's report.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHF_FUZZ=ON -DHF_BUILD_TESTS=OFF -DHF_BUILD_BENCH=OFF
cmake --build build-fuzz --parallel "${HF_JOBS:-$(nproc)}" --target fuzz_rtf_reader
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fixtures/*.nd2 tests/fixtures/pictures/*.nd2 "$corpus"/
if ! build-fuzz/fuzz/fuzz_rtf_reader -runs=20000 -max_len=4096 -timeout=10 -dict=fuzz/rtf.dict \
    -artifact_prefix=build-fuzz/ "$corpus" 2> build-fuzz/fuzz_rtf_reader.log; then
  tail -n 60 build-fuzz/fuzz_rtf_reader.log
  echo "fuzz_rtf_reader failed; the input that failed is in build-fuzz/" >&2
  exit 1
fi
echo "fuzz_rtf_reader: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' build-fuzz/fuzz_rtf_reader.log)"

# The program's reading of the picture decoder's replies under libFuzzer,
# seeded from a small picture of each format (decoded in-process and sent
# as the decoder sends it: the program takes back the same image) and from
# replies a hostile decoder might send, sealed or not (what the program
# takes keeps to what it asked).
cmake --build build-fuzz --parallel "${HF_JOBS:-$(nproc)}" --target fuzz_picture_decode
picture_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$picture_corpus"' EXIT
find tests/fixtures/pictures -type f ! -name '*.nd2' -exec cp {} "$picture_corpus"/ \;
cp fuzz/picture-replies/* "$picture_corpus"/
if ! build-fuzz/fuzz/fuzz_picture_decode -runs=20000 -max_len=4096 -timeout=10 -dict=fuzz/picture.dict \
    -artifact_prefix=build-fuzz/ "$picture_corpus" 2> build-fuzz/fuzz_picture_decode.log; then
  tail -n 60 build-fuzz/fuzz_picture_decode.log
  echo "fuzz_picture_decode failed; the input that failed is in build-fuzz/" >&2
  exit 1
fi
echo "fuzz_picture_decode: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' build-fuzz/fuzz_picture_decode.log)"

# The data file's reader and writer under libFuzzer: whatever is read is
# written so that it reads back the same, save after save.
cmake --build build-fuzz --parallel "${HF_JOBS:-$(nproc)}" --target fuzz_data_file_round_trip
datafile_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$picture_corpus" "$datafile_corpus"' EXIT
cp tests/fixtures/VozovevData.LOG "$datafile_corpus"/
if ! build-fuzz/fuzz/fuzz_data_file_round_trip -runs=20000 -max_len=4096 -timeout=10 -dict=fuzz/datafile.dict \
    -artifact_prefix=build-fuzz/ "$datafile_corpus" 2> build-fuzz/fuzz_data_file_round_trip.log; then
  tail -n 60 build-fuzz/fuzz_data_file_round_trip.log
  echo "fuzz_data_file_round_trip failed; the input that failed is in build-fuzz/" >&2
  exit 1
fi
echo "fuzz_data_file_round_trip: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' build-fuzz/fuzz_data_file_round_trip.log)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "${HF_JOBS:-$(nproc)}"
