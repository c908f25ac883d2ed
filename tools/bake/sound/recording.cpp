/*
 * Measures, scales, limits and loops samples in memory, and encodes them as Ogg Vorbis. SaveOgg
 * cuts the recording into blocks for an OggWriter, which passes them through the encoder as
 * packets, gathers the packets into pages and writes those to the file. An empty block must come
 * last to close the stream.
 */
#include "bake/sound/recording.h"

#include <fstream>

#include <vorbis/vorbisenc.h>

namespace vellora::sound {
namespace {

constexpr float kQuality = 0.5f;
// The most samples per channel that one Write may take, as the encoder's buffers are requested at
// this size.
constexpr std::size_t kBlock = 4096;

class OggWriter {
 public:
  OggWriter(const std::filesystem::path& file, int channels) : _file(file, std::ios::binary) {
    // This throws at once if the file could not be opened, and makes later failed writes throw
    // too.
    _file.exceptions(std::ios::failbit | std::ios::badbit);
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, channels, kSampleRate, kQuality) != 0)
      throw std::runtime_error("cannot start the Vorbis encoder");
    vorbis_comment_init(&_comment);
    vorbis_analysis_init(&_encoder, &_info);
    vorbis_block_init(&_encoder, &_block);
    ogg_stream_init(&_stream, 1);

    ogg_packet headers[3];
    vorbis_analysis_headerout(&_encoder, &_comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    // Flushing makes the audio begin on a fresh page, as Vorbis in Ogg requires.
    WritePages(ogg_stream_flush);
  }
  // The encoder's structs point to one another and own memory, so a copy would free it twice.
  OggWriter(const OggWriter&) = delete;
  ~OggWriter() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_encoder);
    vorbis_comment_clear(&_comment);
    vorbis_info_clear(&_info);
  }

  // No samples end the stream.
  void Write(const Recording& recording, std::size_t first, std::size_t count) {
    float** buffers = vorbis_analysis_buffer(&_encoder, kBlock);
    for (const std::vector<float>& channel : recording.channels) std::copy_n(channel.data() + first, count, *buffers++);
    vorbis_analysis_wrote(&_encoder, static_cast<int>(count));
    while (vorbis_analysis_blockout(&_encoder, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&_encoder, &packet) == 1;)
        ogg_stream_packetin(&_stream, &packet);
    }
    // Pageout hands over a page when enough data has gathered; the last call has to flush the
    // remainder.
    WritePages(count == 0 ? ogg_stream_flush : ogg_stream_pageout);
  }

 private:
  void WritePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&_stream, &page) != 0;) {
      _file.write(reinterpret_cast<const char*>(page.header), page.header_len);
      // Flushing lets a failed write throw here, while an error on closing in the stream's
      // destructor would go unnoticed.
      _file.write(reinterpret_cast<const char*>(page.body), page.body_len).flush();
    }
  }

  std::ofstream _file;
  vorbis_info _info{};
  vorbis_comment _comment{};
  vorbis_dsp_state _encoder{};
  vorbis_block _block{};
  ogg_stream_state _stream{};
};

}  // namespace

float Recording::Peak() const {
  float peak = 0;
  for (const auto& channel : channels) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

float Recording::RootMeanSquare() const {
  double sum = 0;
  // The running total is a double, so small squares are not lost in a long recording. The count
  // below takes all channels to be as long as the first.
  for (const auto& channel : channels) sum = std::inner_product(channel.begin(), channel.end(), channel.begin(), sum);
  return static_cast<float>(std::sqrt(sum / static_cast<double>(channels.size() * channels.at(0).size())));
}

void Recording::Amplify(float gain) {
  for (auto& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

void Recording::Limit(float ceiling) {
  // Samples up to 60 percent of the ceiling pass unchanged, and the curve leaves the knee at the
  // same slope. With a ceiling of 1, a sample of 1.4 becomes 0.6 + 0.4 * tanh(2), about 0.99.
  const float knee = 0.6f * ceiling, room = ceiling - knee;
  for (auto& channel : channels) {
    for (float& sample : channel) {
      if (std::abs(sample) > knee)
        sample = std::copysign(knee + room * std::tanh((std::abs(sample) - knee) / room), sample);
    }
  }
}

void Recording::FoldIntoLoop(std::size_t samples) {
  for (auto& channel : channels) {
    // The remainder wraps a long tail as often as needed: with 10 samples, indices 12 and 22 both
    // land on 2. `samples` must be above 0 for a channel that holds sound. A shorter channel is
    // padded with silence.
    for (std::size_t i = samples; i < channel.size(); ++i) channel[i % samples] += channel[i];
    channel.resize(samples);
  }
}

void Recording::SaveOgg(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  OggWriter writer(file, static_cast<int>(channels.size()));
  const std::size_t length = channels.at(0).size();
  for (std::size_t first = 0; first < length; first += kBlock)
    writer.Write(*this, first, std::min(kBlock, length - first));
  writer.Write(*this, 0, 0);
}

}  // namespace vellora::sound
