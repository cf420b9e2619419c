<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="fortress" tilewidth="64" tileheight="64" tilecount="333" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_e_s_w.svg"/>
 </tile>
 <tile id="1">
  <image width="64" height="64" source="../art/themes/fortress/wall_e_s_w.svg"/>
 </tile>
 <tile id="2">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_s_w.svg"/>
 </tile>
 <tile id="3">
  <image width="64" height="64" source="../art/themes/fortress/wall_s_w_ne.svg"/>
 </tile>
 <tile id="4">
  <image width="64" height="64" source="../art/themes/fortress/wall_s_w.svg"/>
 </tile>
 <tile id="5">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_e_w.svg"/>
 </tile>
 <tile id="6">
  <image width="64" height="64" source="../art/themes/fortress/wall_e_w.svg"/>
 </tile>
 <tile id="7">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_w_se.svg"/>
 </tile>
 <tile id="8">
  <image width="64" height="64" source="../art/themes/fortress/wall_w_ne_se.svg"/>
 </tile>
 <tile id="9">
  <image width="64" height="64" source="../art/themes/fortress/wall_w_se.svg"/>
 </tile>
 <tile id="10">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_w.svg"/>
 </tile>
 <tile id="11">
  <image width="64" height="64" source="../art/themes/fortress/wall_w_ne.svg"/>
 </tile>
 <tile id="12">
  <image width="64" height="64" source="../art/themes/fortress/wall_w.svg"/>
 </tile>
 <tile id="13">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_e_s.svg"/>
 </tile>
 <tile id="14">
  <image width="64" height="64" source="../art/themes/fortress/wall_e_s_nw.svg"/>
 </tile>
 <tile id="15">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_s.svg"/>
 </tile>
 <tile id="16">
  <image width="64" height="64" source="../art/themes/fortress/wall_s_ne_nw.svg"/>
 </tile>
 <tile id="17">
  <image width="64" height="64" source="../art/themes/fortress/wall_s_nw.svg"/>
 </tile>
 <tile id="18">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_e_sw.svg"/>
 </tile>
 <tile id="19">
  <image width="64" height="64" source="../art/themes/fortress/wall_e_sw_nw.svg"/>
 </tile>
 <tile id="20">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_se_sw.svg"/>
 </tile>
 <tile id="21">
  <image width="64" height="64" source="../art/themes/fortress/wall_ne_se_sw_nw.svg"/>
 </tile>
 <tile id="22">
  <image width="64" height="64" source="../art/themes/fortress/wall_se_sw_nw.svg"/>
 </tile>
 <tile id="23">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_sw.svg"/>
 </tile>
 <tile id="24">
  <image width="64" height="64" source="../art/themes/fortress/wall_ne_sw_nw.svg"/>
 </tile>
 <tile id="25">
  <image width="64" height="64" source="../art/themes/fortress/wall_sw_nw.svg"/>
 </tile>
 <tile id="26">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_e.svg"/>
 </tile>
 <tile id="27">
  <image width="64" height="64" source="../art/themes/fortress/wall_e_nw.svg"/>
 </tile>
 <tile id="28">
  <image width="64" height="64" source="../art/themes/fortress/wall_n_se.svg"/>
 </tile>
 <tile id="29">
  <image width="64" height="64" source="../art/themes/fortress/wall_ne_se_nw.svg"/>
 </tile>
 <tile id="30">
  <image width="64" height="64" source="../art/themes/fortress/wall_se_nw.svg"/>
 </tile>
 <tile id="31">
  <image width="64" height="64" source="../art/themes/fortress/wall_n.svg"/>
 </tile>
 <tile id="32">
  <image width="64" height="64" source="../art/themes/fortress/wall_ne_nw.svg"/>
 </tile>
 <tile id="33">
  <image width="64" height="64" source="../art/themes/fortress/wall_nw.svg"/>
 </tile>
 <tile id="34">
  <image width="64" height="64" source="../art/themes/fortress/wall_e_s.svg"/>
 </tile>
 <tile id="35">
  <image width="64" height="64" source="../art/themes/fortress/wall_s_ne.svg"/>
 </tile>
 <tile id="36">
  <image width="64" height="64" source="../art/themes/fortress/wall_s.svg"/>
 </tile>
 <tile id="37">
  <image width="64" height="64" source="../art/themes/fortress/wall_e_sw.svg"/>
 </tile>
 <tile id="38">
  <image width="64" height="64" source="../art/themes/fortress/wall_ne_se_sw.svg"/>
 </tile>
 <tile id="39">
  <image width="64" height="64" source="../art/themes/fortress/wall_se_sw.svg"/>
 </tile>
 <tile id="40">
  <image width="64" height="64" source="../art/themes/fortress/wall_ne_sw.svg"/>
 </tile>
 <tile id="41">
  <image width="64" height="64" source="../art/themes/fortress/wall_sw.svg"/>
 </tile>
 <tile id="42">
  <image width="64" height="64" source="../art/themes/fortress/wall_e.svg"/>
 </tile>
 <tile id="43">
  <image width="64" height="64" source="../art/themes/fortress/wall_ne_se.svg"/>
 </tile>
 <tile id="44">
  <image width="64" height="64" source="../art/themes/fortress/wall_se.svg"/>
 </tile>
 <tile id="45">
  <image width="64" height="64" source="../art/themes/fortress/wall_ne.svg"/>
 </tile>
 <tile id="46">
  <image width="64" height="64" source="../art/themes/fortress/wall_middle.svg"/>
 </tile>
 <tile id="47">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_e_s_w.svg"/>
 </tile>
 <tile id="48">
  <image width="64" height="64" source="../art/themes/fortress/roof_e_s_w.svg"/>
 </tile>
 <tile id="49">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_s_w.svg"/>
 </tile>
 <tile id="50">
  <image width="64" height="64" source="../art/themes/fortress/roof_s_w_ne.svg"/>
 </tile>
 <tile id="51">
  <image width="64" height="64" source="../art/themes/fortress/roof_s_w.svg"/>
 </tile>
 <tile id="52">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_e_w.svg"/>
 </tile>
 <tile id="53">
  <image width="64" height="64" source="../art/themes/fortress/roof_e_w.svg"/>
 </tile>
 <tile id="54">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_w_se.svg"/>
 </tile>
 <tile id="55">
  <image width="64" height="64" source="../art/themes/fortress/roof_w_ne_se.svg"/>
 </tile>
 <tile id="56">
  <image width="64" height="64" source="../art/themes/fortress/roof_w_se.svg"/>
 </tile>
 <tile id="57">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_w.svg"/>
 </tile>
 <tile id="58">
  <image width="64" height="64" source="../art/themes/fortress/roof_w_ne.svg"/>
 </tile>
 <tile id="59">
  <image width="64" height="64" source="../art/themes/fortress/roof_w.svg"/>
 </tile>
 <tile id="60">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_e_s.svg"/>
 </tile>
 <tile id="61">
  <image width="64" height="64" source="../art/themes/fortress/roof_e_s_nw.svg"/>
 </tile>
 <tile id="62">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_s.svg"/>
 </tile>
 <tile id="63">
  <image width="64" height="64" source="../art/themes/fortress/roof_s_ne_nw.svg"/>
 </tile>
 <tile id="64">
  <image width="64" height="64" source="../art/themes/fortress/roof_s_nw.svg"/>
 </tile>
 <tile id="65">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_e_sw.svg"/>
 </tile>
 <tile id="66">
  <image width="64" height="64" source="../art/themes/fortress/roof_e_sw_nw.svg"/>
 </tile>
 <tile id="67">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_se_sw.svg"/>
 </tile>
 <tile id="68">
  <image width="64" height="64" source="../art/themes/fortress/roof_ne_se_sw_nw.svg"/>
 </tile>
 <tile id="69">
  <image width="64" height="64" source="../art/themes/fortress/roof_se_sw_nw.svg"/>
 </tile>
 <tile id="70">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_sw.svg"/>
 </tile>
 <tile id="71">
  <image width="64" height="64" source="../art/themes/fortress/roof_ne_sw_nw.svg"/>
 </tile>
 <tile id="72">
  <image width="64" height="64" source="../art/themes/fortress/roof_sw_nw.svg"/>
 </tile>
 <tile id="73">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_e.svg"/>
 </tile>
 <tile id="74">
  <image width="64" height="64" source="../art/themes/fortress/roof_e_nw.svg"/>
 </tile>
 <tile id="75">
  <image width="64" height="64" source="../art/themes/fortress/roof_n_se.svg"/>
 </tile>
 <tile id="76">
  <image width="64" height="64" source="../art/themes/fortress/roof_ne_se_nw.svg"/>
 </tile>
 <tile id="77">
  <image width="64" height="64" source="../art/themes/fortress/roof_se_nw.svg"/>
 </tile>
 <tile id="78">
  <image width="64" height="64" source="../art/themes/fortress/roof_n.svg"/>
 </tile>
 <tile id="79">
  <image width="64" height="64" source="../art/themes/fortress/roof_ne_nw.svg"/>
 </tile>
 <tile id="80">
  <image width="64" height="64" source="../art/themes/fortress/roof_nw.svg"/>
 </tile>
 <tile id="81">
  <image width="64" height="64" source="../art/themes/fortress/roof_e_s.svg"/>
 </tile>
 <tile id="82">
  <image width="64" height="64" source="../art/themes/fortress/roof_s_ne.svg"/>
 </tile>
 <tile id="83">
  <image width="64" height="64" source="../art/themes/fortress/roof_s.svg"/>
 </tile>
 <tile id="84">
  <image width="64" height="64" source="../art/themes/fortress/roof_e_sw.svg"/>
 </tile>
 <tile id="85">
  <image width="64" height="64" source="../art/themes/fortress/roof_ne_se_sw.svg"/>
 </tile>
 <tile id="86">
  <image width="64" height="64" source="../art/themes/fortress/roof_se_sw.svg"/>
 </tile>
 <tile id="87">
  <image width="64" height="64" source="../art/themes/fortress/roof_ne_sw.svg"/>
 </tile>
 <tile id="88">
  <image width="64" height="64" source="../art/themes/fortress/roof_sw.svg"/>
 </tile>
 <tile id="89">
  <image width="64" height="64" source="../art/themes/fortress/roof_e.svg"/>
 </tile>
 <tile id="90">
  <image width="64" height="64" source="../art/themes/fortress/roof_ne_se.svg"/>
 </tile>
 <tile id="91">
  <image width="64" height="64" source="../art/themes/fortress/roof_se.svg"/>
 </tile>
 <tile id="92">
  <image width="64" height="64" source="../art/themes/fortress/roof_ne.svg"/>
 </tile>
 <tile id="93">
  <image width="64" height="64" source="../art/themes/fortress/roof_middle.svg"/>
 </tile>
 <tile id="94">
  <properties>
   <property name="shadow" value="n"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/shadow_n.svg"/>
 </tile>
 <tile id="95">
  <properties>
   <property name="shadow" value="n nw"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/shadow_n_nw.svg"/>
 </tile>
 <tile id="96">
  <properties>
   <property name="shadow" value="w"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/shadow_w.svg"/>
 </tile>
 <tile id="97">
  <properties>
   <property name="shadow" value="w nw"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/shadow_w_nw.svg"/>
 </tile>
 <tile id="98">
  <properties>
   <property name="shadow" value="nw"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/shadow_nw.svg"/>
 </tile>
 <tile id="99">
  <properties>
   <property name="shadow" value="n w"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/shadow_n_w.svg"/>
 </tile>
 <tile id="100">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="flagstones1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones1_0_0.svg"/>
 </tile>
 <tile id="101">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="flagstones1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones1_1_0.svg"/>
 </tile>
 <tile id="102">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="flagstones1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones1_0_1.svg"/>
 </tile>
 <tile id="103">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="flagstones1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones1_1_1.svg"/>
 </tile>
 <tile id="104">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="flagstones2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones2_0_0.svg"/>
 </tile>
 <tile id="105">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="flagstones2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones2_1_0.svg"/>
 </tile>
 <tile id="106">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="flagstones2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones2_0_1.svg"/>
 </tile>
 <tile id="107">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="flagstones2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones2_1_1.svg"/>
 </tile>
 <tile id="108">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="flagstones3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones3_0_0.svg"/>
 </tile>
 <tile id="109">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="flagstones3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones3_1_0.svg"/>
 </tile>
 <tile id="110">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="flagstones3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones3_0_1.svg"/>
 </tile>
 <tile id="111">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="flagstones3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="."/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flagstones3_1_1.svg"/>
 </tile>
 <tile id="112">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="snow1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow1_0_0.svg"/>
 </tile>
 <tile id="113">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="snow1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow1_1_0.svg"/>
 </tile>
 <tile id="114">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="snow1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow1_0_1.svg"/>
 </tile>
 <tile id="115">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="snow1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow1_1_1.svg"/>
 </tile>
 <tile id="116">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="snow2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow2_0_0.svg"/>
 </tile>
 <tile id="117">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="snow2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow2_1_0.svg"/>
 </tile>
 <tile id="118">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="snow2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow2_0_1.svg"/>
 </tile>
 <tile id="119">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="snow2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow2_1_1.svg"/>
 </tile>
 <tile id="120">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="snow3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow3_0_0.svg"/>
 </tile>
 <tile id="121">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="snow3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow3_1_0.svg"/>
 </tile>
 <tile id="122">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="snow3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow3_0_1.svg"/>
 </tile>
 <tile id="123">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="snow3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow3_1_1.svg"/>
 </tile>
 <tile id="124">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="snow4"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow4_0_0.svg"/>
 </tile>
 <tile id="125">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="snow4"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow4_1_0.svg"/>
 </tile>
 <tile id="126">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="snow4"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow4_0_1.svg"/>
 </tile>
 <tile id="127">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="snow4"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=","/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow4_1_1.svg"/>
 </tile>
 <tile id="128">
  <properties>
   <property name="role" value="floor"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/decking1.svg"/>
 </tile>
 <tile id="129">
  <properties>
   <property name="role" value="floor"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/decking2.svg"/>
 </tile>
 <tile id="130">
  <properties>
   <property name="role" value="floor"/>
   <property name="symbol" value=":"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/decking3.svg"/>
 </tile>
 <tile id="131">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="ice1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice1_0_0.svg"/>
 </tile>
 <tile id="132">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="ice1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice1_1_0.svg"/>
 </tile>
 <tile id="133">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="ice1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice1_0_1.svg"/>
 </tile>
 <tile id="134">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="ice1"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice1_1_1.svg"/>
 </tile>
 <tile id="135">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="ice2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice2_0_0.svg"/>
 </tile>
 <tile id="136">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="ice2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice2_1_0.svg"/>
 </tile>
 <tile id="137">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="ice2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice2_0_1.svg"/>
 </tile>
 <tile id="138">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="ice2"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice2_1_1.svg"/>
 </tile>
 <tile id="139">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="ice3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice3_0_0.svg"/>
 </tile>
 <tile id="140">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="ice3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice3_1_0.svg"/>
 </tile>
 <tile id="141">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="ice3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice3_0_1.svg"/>
 </tile>
 <tile id="142">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="ice3"/>
   <property name="role" value="floor"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value=";"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ice3_1_1.svg"/>
 </tile>
 <tile id="143">
  <properties>
   <property name="role" value="paint"/>
   <property name="symbol" value="="/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ruts_across.svg"/>
 </tile>
 <tile id="144">
  <properties>
   <property name="role" value="paint"/>
   <property name="symbol" value="I"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ruts_along.svg"/>
 </tile>
 <tile id="145">
  <properties>
   <property name="role" value="paint"/>
   <property name="symbol" value="g"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/grating.svg"/>
 </tile>
 <tile id="146">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="footprints"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="|"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/footprints_0_0.svg"/>
 </tile>
 <tile id="147">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="footprints"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="|"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/footprints_1_0.svg"/>
 </tile>
 <tile id="148">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_0_0.svg"/>
 </tile>
 <tile id="149">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_1_0.svg"/>
 </tile>
 <tile id="150">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_2_0.svg"/>
 </tile>
 <tile id="151">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_0_1.svg"/>
 </tile>
 <tile id="152">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_1_1.svg"/>
 </tile>
 <tile id="153">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_2_1.svg"/>
 </tile>
 <tile id="154">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_0_2.svg"/>
 </tile>
 <tile id="155">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_1_2.svg"/>
 </tile>
 <tile id="156">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="parade_square"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="xy"/>
   <property name="symbol" value="b"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/parade_square_2_2.svg"/>
 </tile>
 <tile id="157">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_0_0.svg"/>
 </tile>
 <tile id="158">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_1_0.svg"/>
 </tile>
 <tile id="159">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_2_0.svg"/>
 </tile>
 <tile id="160">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_0_1.svg"/>
 </tile>
 <tile id="161">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_1_1.svg"/>
 </tile>
 <tile id="162">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_2_1.svg"/>
 </tile>
 <tile id="163">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_0_2.svg"/>
 </tile>
 <tile id="164">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_1_2.svg"/>
 </tile>
 <tile id="165">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="helipad"/>
   <property name="role" value="paint"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="O"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helipad_2_2.svg"/>
 </tile>
 <tile id="166">
  <properties>
   <property name="role" value="paint"/>
   <property name="symbol" value="-"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/steps.svg"/>
 </tile>
 <tile id="167" probability="2">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="c"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ammo_crate.svg"/>
 </tile>
 <tile id="168">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="c"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/ration_crate.svg"/>
 </tile>
 <tile id="169">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="c"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snowed_crate.svg"/>
 </tile>
 <tile id="170" probability="2">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="o"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barrel.svg"/>
 </tile>
 <tile id="171">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="o"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barrel_snowed.svg"/>
 </tile>
 <tile id="172" probability="0.6">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="o"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/shot_pile.svg"/>
 </tile>
 <tile id="173" probability="2">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="s"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/firewood.svg"/>
 </tile>
 <tile id="174">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="s"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/rifle_rack.svg"/>
 </tile>
 <tile id="175">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="m"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/sandbags1.svg"/>
 </tile>
 <tile id="176">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="m"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/sandbags2.svg"/>
 </tile>
 <tile id="177">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="x"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/pay_chest.svg"/>
 </tile>
 <tile id="178">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="f"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/brazier.svg"/>
 </tile>
 <tile id="179">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="t"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/pine.svg"/>
 </tile>
 <tile id="180">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="great_pine"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="T"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/great_pine_0_0.svg"/>
 </tile>
 <tile id="181">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="great_pine"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="T"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/great_pine_1_0.svg"/>
 </tile>
 <tile id="182">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="great_pine"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="T"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/great_pine_0_1.svg"/>
 </tile>
 <tile id="183">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="great_pine"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="T"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/great_pine_1_1.svg"/>
 </tile>
 <tile id="184">
  <properties>
   <property name="role" value="prop"/>
   <property name="symbol" value="r"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/boulder.svg"/>
 </tile>
 <tile id="185">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="supplies"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/supplies_0_0.svg"/>
 </tile>
 <tile id="186">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="supplies"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/supplies_1_0.svg"/>
 </tile>
 <tile id="187">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="supplies"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/supplies_0_1.svg"/>
 </tile>
 <tile id="188">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="supplies"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="C"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/supplies_1_1.svg"/>
 </tile>
 <tile id="189">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="cannon"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/cannon_0_0.svg"/>
 </tile>
 <tile id="190">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="cannon"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/cannon_1_0.svg"/>
 </tile>
 <tile id="191">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="cannon"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/cannon_0_1.svg"/>
 </tile>
 <tile id="192">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="cannon"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="M"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/cannon_1_1.svg"/>
 </tile>
 <tile id="193">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="well"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="w"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/well_0_0.svg"/>
 </tile>
 <tile id="194">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="well"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="w"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/well_1_0.svg"/>
 </tile>
 <tile id="195">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="well"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="w"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/well_0_1.svg"/>
 </tile>
 <tile id="196">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="well"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="w"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/well_1_1.svg"/>
 </tile>
 <tile id="197">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="map_table"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="d"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/map_table_0_0.svg"/>
 </tile>
 <tile id="198">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="map_table"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="d"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/map_table_1_0.svg"/>
 </tile>
 <tile id="199">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="tent_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_across_0_0.svg"/>
 </tile>
 <tile id="200">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="tent_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_across_1_0.svg"/>
 </tile>
 <tile id="201">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="tent_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_across_2_0.svg"/>
 </tile>
 <tile id="202">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="tent_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_across_0_1.svg"/>
 </tile>
 <tile id="203">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="tent_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_across_1_1.svg"/>
 </tile>
 <tile id="204">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="tent_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_across_2_1.svg"/>
 </tile>
 <tile id="205">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="tent_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_along_0_0.svg"/>
 </tile>
 <tile id="206">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="tent_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_along_1_0.svg"/>
 </tile>
 <tile id="207">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="tent_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_along_0_1.svg"/>
 </tile>
 <tile id="208">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="tent_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_along_1_1.svg"/>
 </tile>
 <tile id="209">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="tent_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_along_0_2.svg"/>
 </tile>
 <tile id="210">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="tent_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="A"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tent_along_1_2.svg"/>
 </tile>
 <tile id="211">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="timber_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_across_0_0.svg"/>
 </tile>
 <tile id="212">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="timber_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_across_1_0.svg"/>
 </tile>
 <tile id="213">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="timber_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_across_2_0.svg"/>
 </tile>
 <tile id="214">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="timber_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_across_0_1.svg"/>
 </tile>
 <tile id="215">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="timber_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_across_1_1.svg"/>
 </tile>
 <tile id="216">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="timber_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_across_2_1.svg"/>
 </tile>
 <tile id="217">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="timber_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_along_0_0.svg"/>
 </tile>
 <tile id="218">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="timber_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_along_1_0.svg"/>
 </tile>
 <tile id="219">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="timber_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_along_0_1.svg"/>
 </tile>
 <tile id="220">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="timber_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_along_1_1.svg"/>
 </tile>
 <tile id="221">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="timber_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_along_0_2.svg"/>
 </tile>
 <tile id="222">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="timber_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="B"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/timber_along_1_2.svg"/>
 </tile>
 <tile id="223">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="barracks_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_across_0_0.svg"/>
 </tile>
 <tile id="224">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="barracks_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_across_1_0.svg"/>
 </tile>
 <tile id="225">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="barracks_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_across_2_0.svg"/>
 </tile>
 <tile id="226">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="barracks_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_across_0_1.svg"/>
 </tile>
 <tile id="227">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="barracks_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_across_1_1.svg"/>
 </tile>
 <tile id="228">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="barracks_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="x"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_across_2_1.svg"/>
 </tile>
 <tile id="229">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="barracks_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_along_0_0.svg"/>
 </tile>
 <tile id="230">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="barracks_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_along_1_0.svg"/>
 </tile>
 <tile id="231">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="barracks_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_along_0_1.svg"/>
 </tile>
 <tile id="232">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="barracks_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_along_1_1.svg"/>
 </tile>
 <tile id="233">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="barracks_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_along_0_2.svg"/>
 </tile>
 <tile id="234">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="barracks_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="stretch" value="y"/>
   <property name="symbol" value="D"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/barracks_along_1_2.svg"/>
 </tile>
 <tile id="235">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="crawler_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_across_0_0.svg"/>
 </tile>
 <tile id="236">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="crawler_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_across_1_0.svg"/>
 </tile>
 <tile id="237">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="crawler_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_across_2_0.svg"/>
 </tile>
 <tile id="238">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="crawler_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_across_0_1.svg"/>
 </tile>
 <tile id="239">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="crawler_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_across_1_1.svg"/>
 </tile>
 <tile id="240">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="crawler_across"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_across_2_1.svg"/>
 </tile>
 <tile id="241">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="crawler_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_along_0_0.svg"/>
 </tile>
 <tile id="242">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="crawler_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_along_1_0.svg"/>
 </tile>
 <tile id="243">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="crawler_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_along_0_1.svg"/>
 </tile>
 <tile id="244">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="crawler_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_along_1_1.svg"/>
 </tile>
 <tile id="245">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="crawler_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_along_0_2.svg"/>
 </tile>
 <tile id="246">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="crawler_along"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="V"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crawler_along_1_2.svg"/>
 </tile>
 <tile id="247">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_0_0.svg"/>
 </tile>
 <tile id="248">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_1_0.svg"/>
 </tile>
 <tile id="249">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_2_0.svg"/>
 </tile>
 <tile id="250">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_0_1.svg"/>
 </tile>
 <tile id="251">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_1_1.svg"/>
 </tile>
 <tile id="252">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_2_1.svg"/>
 </tile>
 <tile id="253">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_0_2.svg"/>
 </tile>
 <tile id="254">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_1_2.svg"/>
 </tile>
 <tile id="255">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="2"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_2_2.svg"/>
 </tile>
 <tile id="256">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="3"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_0_3.svg"/>
 </tile>
 <tile id="257">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="3"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_1_3.svg"/>
 </tile>
 <tile id="258">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="piece" value="helicopter"/>
   <property name="role" value="prop"/>
   <property name="row" type="int" value="3"/>
   <property name="symbol" value="E"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/helicopter_2_3.svg"/>
 </tile>
 <tile id="259">
  <properties>
   <property name="role" value="door"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/gate.svg"/>
 </tile>
 <tile id="260">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chasm1"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm1_0_0.svg"/>
 </tile>
 <tile id="261">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chasm1"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm1_1_0.svg"/>
 </tile>
 <tile id="262">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chasm1"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm1_0_1.svg"/>
 </tile>
 <tile id="263">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chasm1"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm1_1_1.svg"/>
 </tile>
 <tile id="264">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chasm2"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm2_0_0.svg"/>
 </tile>
 <tile id="265">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chasm2"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm2_1_0.svg"/>
 </tile>
 <tile id="266">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chasm2"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm2_0_1.svg"/>
 </tile>
 <tile id="267">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chasm2"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm2_1_1.svg"/>
 </tile>
 <tile id="268">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chasm3"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm3_0_0.svg"/>
 </tile>
 <tile id="269">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chasm3"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm3_1_0.svg"/>
 </tile>
 <tile id="270">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chasm3"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm3_0_1.svg"/>
 </tile>
 <tile id="271">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chasm3"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm3_1_1.svg"/>
 </tile>
 <tile id="272">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chasm4"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm4_0_0.svg"/>
 </tile>
 <tile id="273">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chasm4"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="0"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm4_1_0.svg"/>
 </tile>
 <tile id="274">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="piece" value="chasm4"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm4_0_1.svg"/>
 </tile>
 <tile id="275">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="piece" value="chasm4"/>
   <property name="role" value="outside"/>
   <property name="row" type="int" value="1"/>
   <property name="symbol" value="~"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chasm4_1_1.svg"/>
 </tile>
 <tile id="276" probability="0.25">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_0_0.svg"/>
 </tile>
 <tile id="277" probability="0.25">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_1_0.svg"/>
 </tile>
 <tile id="278" probability="0.25">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_2_0.svg"/>
 </tile>
 <tile id="279" probability="0.25">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_0_1.svg"/>
 </tile>
 <tile id="280" probability="0.25">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_1_1.svg"/>
 </tile>
 <tile id="281" probability="0.25">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_2_1.svg"/>
 </tile>
 <tile id="282" probability="0.25">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_0_2.svg"/>
 </tile>
 <tile id="283" probability="0.25">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_1_2.svg"/>
 </tile>
 <tile id="284" probability="0.25">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="outside"/>
   <property name="piece" value="peak"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/peak_2_2.svg"/>
 </tile>
 <tile id="285" probability="0.12">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="outside"/>
   <property name="piece" value="crag"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crag_0_0.svg"/>
 </tile>
 <tile id="286" probability="0.12">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="outside"/>
   <property name="piece" value="crag"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crag_1_0.svg"/>
 </tile>
 <tile id="287" probability="0.12">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="outside"/>
   <property name="piece" value="crag"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crag_0_1.svg"/>
 </tile>
 <tile id="288" probability="0.12">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="outside"/>
   <property name="piece" value="crag"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/crag_1_1.svg"/>
 </tile>
 <tile id="289" probability="0.15">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="4"/>
   <property name="on" value="outside"/>
   <property name="piece" value="mist"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/mist_0_0.svg"/>
 </tile>
 <tile id="290" probability="0.15">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="4"/>
   <property name="on" value="outside"/>
   <property name="piece" value="mist"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/mist_1_0.svg"/>
 </tile>
 <tile id="291" probability="0.15">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="4"/>
   <property name="on" value="outside"/>
   <property name="piece" value="mist"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/mist_2_0.svg"/>
 </tile>
 <tile id="292" probability="0.02">
  <properties>
   <property name="gap" type="int" value="10"/>
   <property name="on" value="outside"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/eagle.svg"/>
 </tile>
 <tile id="293" probability="0.9">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="face"/>
   <property name="piece" value="torch"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/torch_0_0.svg"/>
 </tile>
 <tile id="294" probability="0.9">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="face"/>
   <property name="piece" value="torch"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/torch_1_0.svg"/>
 </tile>
 <tile id="295" probability="0.9">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="face"/>
   <property name="piece" value="torch"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/torch_2_0.svg"/>
 </tile>
 <tile id="296" probability="0.9">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="floor"/>
   <property name="piece" value="torch"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/torch_0_1.svg"/>
 </tile>
 <tile id="297" probability="0.9">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="floor"/>
   <property name="piece" value="torch"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/torch_1_1.svg"/>
 </tile>
 <tile id="298" probability="0.9">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="floor"/>
   <property name="piece" value="torch"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/torch_2_1.svg"/>
 </tile>
 <tile id="299" probability="0.45">
  <properties>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="face"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/banner.svg"/>
 </tile>
 <tile id="300" probability="0.2">
  <properties>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="face"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/shield.svg"/>
 </tile>
 <tile id="301" probability="0.3">
  <properties>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="face"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/icicles.svg"/>
 </tile>
 <tile id="302" probability="0.1">
  <properties>
   <property name="gap" type="int" value="4"/>
   <property name="on" value="wall"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/bare_stone.svg"/>
 </tile>
 <tile id="303" probability="0.07">
  <properties>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="wall"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/bird_tracks.svg"/>
 </tile>
 <tile id="304" probability="0.025">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="floor"/>
   <property name="piece" value="drift"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/drift_0_0.svg"/>
 </tile>
 <tile id="305" probability="0.025">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="floor"/>
   <property name="piece" value="drift"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/drift_1_0.svg"/>
 </tile>
 <tile id="306" probability="0.015">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="floor"/>
   <property name="piece" value="tracks"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tracks_0_0.svg"/>
 </tile>
 <tile id="307" probability="0.015">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="floor"/>
   <property name="piece" value="tracks"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tracks_1_0.svg"/>
 </tile>
 <tile id="308" probability="0.015">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="floor"/>
   <property name="piece" value="tracks"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tracks_0_1.svg"/>
 </tile>
 <tile id="309" probability="0.015">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="floor"/>
   <property name="piece" value="tracks"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/tracks_1_1.svg"/>
 </tile>
 <tile id="310" probability="0.012">
  <properties>
   <property name="gap" type="int" value="7"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/frozen_puddle.svg"/>
 </tile>
 <tile id="311" probability="0.04">
  <properties>
   <property name="gap" type="int" value="4"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/flurry.svg"/>
 </tile>
 <tile id="312" probability="0.015">
  <properties>
   <property name="gap" type="int" value="6"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/pebbles.svg"/>
 </tile>
 <tile id="313" probability="0.01">
  <properties>
   <property name="gap" type="int" value="8"/>
   <property name="on" value="floor"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/straw.svg"/>
 </tile>
 <tile id="314" probability="0.12">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_0_0.svg"/>
 </tile>
 <tile id="315" probability="0.12">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_1_0.svg"/>
 </tile>
 <tile id="316" probability="0.12">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_2_0.svg"/>
 </tile>
 <tile id="317" probability="0.12">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_0_1.svg"/>
 </tile>
 <tile id="318" probability="0.12">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_1_1.svg"/>
 </tile>
 <tile id="319" probability="0.12">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_2_1.svg"/>
 </tile>
 <tile id="320" probability="0.12">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_0_2.svg"/>
 </tile>
 <tile id="321" probability="0.12">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_1_2.svg"/>
 </tile>
 <tile id="322" probability="0.12">
  <properties>
   <property name="column" type="int" value="2"/>
   <property name="gap" type="int" value="9"/>
   <property name="on" value="roof"/>
   <property name="piece" value="turret"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/turret_2_2.svg"/>
 </tile>
 <tile id="323" probability="0.08">
  <properties>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="roof"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/dormer.svg"/>
 </tile>
 <tile id="324" probability="0.07">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="roof"/>
   <property name="piece" value="chimney"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chimney_0_0.svg"/>
 </tile>
 <tile id="325" probability="0.07">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="5"/>
   <property name="on" value="roof"/>
   <property name="piece" value="chimney"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/chimney_0_1.svg"/>
 </tile>
 <tile id="326" probability="0.25">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="roof"/>
   <property name="piece" value="snowfield"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snowfield_0_0.svg"/>
 </tile>
 <tile id="327" probability="0.25">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="roof"/>
   <property name="piece" value="snowfield"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snowfield_1_0.svg"/>
 </tile>
 <tile id="328" probability="0.25">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="roof"/>
   <property name="piece" value="snowfield"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snowfield_0_1.svg"/>
 </tile>
 <tile id="329" probability="0.25">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="roof"/>
   <property name="piece" value="snowfield"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snowfield_1_1.svg"/>
 </tile>
 <tile id="330" probability="0.25">
  <properties>
   <property name="column" type="int" value="0"/>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="roof"/>
   <property name="piece" value="snow_ledge"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow_ledge_0_0.svg"/>
 </tile>
 <tile id="331" probability="0.25">
  <properties>
   <property name="column" type="int" value="1"/>
   <property name="gap" type="int" value="3"/>
   <property name="on" value="roof"/>
   <property name="piece" value="snow_ledge"/>
   <property name="role" value="dressing"/>
   <property name="row" type="int" value="0"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow_ledge_1_0.svg"/>
 </tile>
 <tile id="332" probability="0.2">
  <properties>
   <property name="gap" type="int" value="2"/>
   <property name="on" value="roof"/>
   <property name="role" value="dressing"/>
  </properties>
  <image width="64" height="64" source="../art/themes/fortress/snow_patch.svg"/>
 </tile>
 <wangsets>
  <wangset name="wall" type="mixed" tile="0">
   <wangcolor name="wall" color="#d3e0f5" tile="-1" probability="1"/>
   <wangtile tileid="0" wangid="0,0,0,0,0,0,0,0"/>
   <wangtile tileid="1" wangid="1,0,0,0,0,0,0,0"/>
   <wangtile tileid="2" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="3" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="4" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="5" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="6" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="7" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="8" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="9" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="10" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="11" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="12" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="13" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="14" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="15" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="16" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="17" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="18" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="19" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="20" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="21" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="22" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="23" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="24" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="25" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="26" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="27" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="28" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="29" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="30" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="31" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="32" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="33" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="34" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="35" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="36" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="37" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="38" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="39" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="40" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="41" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="42" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="43" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="44" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="45" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="46" wangid="1,1,1,1,1,1,1,1"/>
  </wangset>
  <wangset name="roof" type="mixed" tile="47">
   <wangcolor name="roof" color="#565a80" tile="-1" probability="1"/>
   <wangtile tileid="47" wangid="0,0,0,0,0,0,0,0"/>
   <wangtile tileid="48" wangid="1,0,0,0,0,0,0,0"/>
   <wangtile tileid="49" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="50" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="51" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="52" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="53" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="54" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="55" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="56" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="57" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="58" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="59" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="60" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="61" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="62" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="63" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="64" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="65" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="66" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="67" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="68" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="69" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="70" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="71" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="72" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="73" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="74" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="75" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="76" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="77" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="78" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="79" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="80" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="81" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="82" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="83" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="84" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="85" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="86" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="87" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="88" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="89" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="90" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="91" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="92" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="93" wangid="1,1,1,1,1,1,1,1"/>
  </wangset>
 </wangsets>
</tileset>
